// Measures ReadNumberText over every number text 0 to 99999 beside the floor of copying precomputed readings; it does
// not check readings. The floor and the instruction counts are for romaji, the drill's default; hiragana and kanji are
// timed and their allocations counted beside it. Large numbers and prices are read over 100,000 texts of their own
// (every length from 1 to 16 digits), beside the same floor over their readings.
//
// Run with no arguments for Google Benchmark. Other modes serve bench/run:
//   --pass=read     one pass of ReadNumberText over all texts (for callgrind to count)
//   --pass=hiragana, --pass=kanji   the same in the other scripts
//   --pass=copy     one pass of the floor over all readings (for callgrind to count)
//   --pass=large, --pass=price   one pass of ReadNumberText(text, script, Topic::LargeNumber or Topic::Price) over
//                   the large-number texts, in romaji; -hiragana or -kanji after either for the other scripts
//   --pass=copy-large   the floor over the precomputed romaji readings of the large-number texts
//   --allocations   heap allocations per reading for both, counted by the operator new of CountingNew.cpp
//
// The times, dates and counters are measured beside it: every time of the day (1440 texts), every day
// of the year (366), every count of every counter (1 to 9999, つ 1 to 10: 119998 texts).
//   --pass=TOPIC-SCRIPT   one pass over that topic's texts (time, date, counter; romaji, hiragana, kanji)
//   --topic-allocations   heap allocations per reading of each topic in each script
//   --topic-texts=TOPIC   the number of texts of that topic's pass
#include "CountingNew.h"
#include "reading/Reading.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int TextCount = 100000;

// The texts "0" to "99999", prepared before anything is measured.
const std::vector<std::string>& NumberTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> made;
    made.reserve(TextCount);
    for (int value = 0; value < TextCount; ++value) made.push_back(std::to_string(value));
    return made;
  }();
  return texts;
}

// The reading of every text, computed once, for the floor to hand out.
const std::vector<std::string>& PrecomputedReadings() {
  static const std::vector<std::string> readings = [] {
    std::vector<std::string> made;
    made.reserve(TextCount);
    for (const std::string& text : NumberTexts()) made.push_back(reading::ReadNumberText(text).text);
    return made;
  }();
  return readings;
}

// The texts of large numbers and prices: 100,000 values whose length is drawn evenly from 1
// to 16 digits, each digit drawn evenly (the first never 0), so every group position and
// every magnitude the topics read is as common as the others. The generator's sequence is
// fixed by the standard, so every run and machine reads the same texts.
const std::vector<std::string>& LargeNumberTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 random(2024);
    std::vector<std::string> made;
    made.reserve(TextCount);
    for (int i = 0; i < TextCount; ++i) {
      const std::uint64_t length = 1 + random() % 16;
      std::string text(1, static_cast<char>('1' + random() % 9));
      while (text.size() < length) text += static_cast<char>('0' + random() % 10);
      made.push_back(std::move(text));
    }
    return made;
  }();
  return texts;
}

const std::vector<std::string>& PrecomputedLargeNumberReadings() {
  static const std::vector<std::string> readings = [] {
    std::vector<std::string> made;
    made.reserve(TextCount);
    for (const std::string& text : LargeNumberTexts()) {
      made.push_back(reading::ReadNumberText(text, reading::Script::Romaji, reading::Topic::LargeNumber).text);
    }
    return made;
  }();
  return readings;
}

// The texts of each topic the reading reads: every time of the day, every day of the year
// (29 February included), every count of every counter.
const std::vector<std::string>& TopicTexts(reading::Topic topic) {
  static const std::vector<std::string> times = [] {
    std::vector<std::string> made;
    for (int hour = 0; hour < 24; ++hour) {
      for (int minute = 0; minute < 60; ++minute) {
        made.push_back(std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute));
      }
    }
    return made;
  }();
  static const std::vector<std::string> dates = [] {
    std::vector<std::string> made;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= reading::DaysInMonth(month); ++day)
        made.push_back(std::to_string(month) + "/" + std::to_string(day));
    }
    return made;
  }();
  static const std::vector<std::string> counts = [] {
    std::vector<std::string> made;
    for (const reading::CounterEntry& counter : reading::CounterList()) {
      for (int count = 1; count <= counter.most; ++count)
        made.push_back(std::to_string(count) + std::string(counter.text));
    }
    return made;
  }();
  return topic == reading::Topic::Time ? times : topic == reading::Topic::Date ? dates : counts;
}

}  // namespace

// One pass of each case. Out of line and with plain names so that callgrind's
// --toggle-collect can count exactly one pass, the destruction of each result included.
[[gnu::noinline]] void ReadEveryText(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    reading::ReadingOutcome outcome = reading::ReadNumberText(text);
    benchmark::DoNotOptimize(outcome);
  }
}

[[gnu::noinline]] void ReadEveryTextIn(reading::Script script, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    reading::ReadingOutcome outcome = reading::ReadNumberText(text, script);
    benchmark::DoNotOptimize(outcome);
  }
}

[[gnu::noinline]] void ReadEveryTextAs(reading::Topic topic, reading::Script script,
                                       const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
    benchmark::DoNotOptimize(outcome);
  }
}

[[gnu::noinline]] void CopyEveryReading(const std::vector<std::string>& readings) {
  for (const std::string& reading : readings) {
    std::string copy = reading;
    benchmark::DoNotOptimize(copy);
  }
}

namespace {

// Time per reading, derived from the whole-pass iterations.
benchmark::Counter PerReading() {
  return benchmark::Counter(TextCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadNumberText(benchmark::State& state) {
  const auto& texts = NumberTexts();
  for (auto _ : state) ReadEveryText(texts);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_ReadNumberText)->Unit(benchmark::kMillisecond);

void BM_ReadNumberTextInHiragana(benchmark::State& state) {
  const auto& texts = NumberTexts();
  for (auto _ : state) ReadEveryTextIn(reading::Script::Hiragana, texts);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_ReadNumberTextInHiragana)->Unit(benchmark::kMillisecond);

void BM_ReadNumberTextInKanji(benchmark::State& state) {
  const auto& texts = NumberTexts();
  for (auto _ : state) ReadEveryTextIn(reading::Script::Kanji, texts);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_ReadNumberTextInKanji)->Unit(benchmark::kMillisecond);

void BM_ReadLargeNumber(benchmark::State& state) {
  const auto& texts = LargeNumberTexts();
  for (auto _ : state) ReadEveryTextAs(reading::Topic::LargeNumber, reading::Script::Romaji, texts);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_ReadLargeNumber)->Unit(benchmark::kMillisecond);

void BM_ReadPrice(benchmark::State& state) {
  const auto& texts = LargeNumberTexts();
  for (auto _ : state) ReadEveryTextAs(reading::Topic::Price, reading::Script::Romaji, texts);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_ReadPrice)->Unit(benchmark::kMillisecond);

void BM_CopyPrecomputedLargeNumberReading(benchmark::State& state) {
  const auto& readings = PrecomputedLargeNumberReadings();
  for (auto _ : state) CopyEveryReading(readings);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_CopyPrecomputedLargeNumberReading)->Unit(benchmark::kMillisecond);

void BM_CopyPrecomputedReading(benchmark::State& state) {
  const auto& readings = PrecomputedReadings();
  for (auto _ : state) CopyEveryReading(readings);
  state.counters["time_per_reading"] = PerReading();
}
BENCHMARK(BM_CopyPrecomputedReading)->Unit(benchmark::kMillisecond);

// A topic in a script: times, dates and counters in romaji, hiragana and kanji.
template <reading::Topic T, reading::Script S>
void BM_ReadTopicText(benchmark::State& state) {
  const auto& texts = TopicTexts(T);
  for (auto _ : state) ReadEveryTextAs(T, S, texts);
  state.counters["time_per_reading"] = benchmark::Counter(
      static_cast<double>(texts.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadTopicText<reading::Topic::Time, reading::Script::Romaji>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Time, reading::Script::Hiragana>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Time, reading::Script::Kanji>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Date, reading::Script::Romaji>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Date, reading::Script::Hiragana>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Date, reading::Script::Kanji>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Counter, reading::Script::Romaji>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Counter, reading::Script::Hiragana>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTopicText<reading::Topic::Counter, reading::Script::Kanji>)->Unit(benchmark::kMillisecond);

constexpr std::pair<reading::Topic, const char*> TopicNames[] = {
    {reading::Topic::Time, "time"}, {reading::Topic::Date, "date"}, {reading::Topic::Counter, "counter"}};
constexpr std::pair<reading::Script, const char*> ScriptNames[] = {
    {reading::Script::Romaji, "romaji"}, {reading::Script::Hiragana, "hiragana"}, {reading::Script::Kanji, "kanji"}};

// Allocations per reading of the texts read in a topic and script over one pass, the most
// in one reading, and how many readings carry accepted forms (each such reading makes a
// second string when its forms do not fit std::string's in-place buffer).
void ReportAllocations(reading::Topic topic, const char* topicName, reading::Script script, const char* scriptName,
                       const std::vector<std::string>& texts) {
  std::size_t before = AllocationCount();
  ReadEveryTextAs(topic, script, texts);
  const std::size_t total = AllocationCount() - before;
  std::size_t most = 0;
  std::size_t withAccepted = 0;
  for (const std::string& text : texts) {
    before = AllocationCount();
    reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
    benchmark::DoNotOptimize(outcome);
    if (AllocationCount() - before > most) most = AllocationCount() - before;
    withAccepted += outcome.accepted.empty() ? 0 : 1;
  }
  std::printf(
      "allocations per reading, %-13s in %-8s: %.4f (at most %zu in one reading); %zu of %zu readings carry "
      "accepted forms\n",
      topicName, scriptName, static_cast<double>(total) / static_cast<double>(texts.size()), most, withAccepted,
      texts.size());
}

// Allocations per reading of each topic in each script over one pass, the most in one
// reading, and how many readings carry accepted forms (each such reading makes a second
// string when its forms do not fit std::string's in-place buffer).
void ReportTopicAllocations() {
  for (const auto& [topic, topicName] : TopicNames) {
    const auto& texts = TopicTexts(topic);
    for (const auto& [script, scriptName] : ScriptNames) ReportAllocations(topic, topicName, script, scriptName, texts);
  }
}

// Counts allocations over one whole pass of each case, and the most any single reading
// needed. For comparison it also tells how many readings are too long for std::string's
// in-place buffer, since only those need a heap block at all.
void ReportAllocations() {
  const auto& texts = NumberTexts();
  const auto& readings = PrecomputedReadings();

  std::size_t before = AllocationCount();
  ReadEveryText(texts);
  const std::size_t readTotal = AllocationCount() - before;

  before = AllocationCount();
  CopyEveryReading(readings);
  const std::size_t copyTotal = AllocationCount() - before;

  std::size_t readMost = 0;
  for (const std::string& text : texts) {
    before = AllocationCount();
    reading::ReadingOutcome outcome = reading::ReadNumberText(text);
    benchmark::DoNotOptimize(outcome);
    if (AllocationCount() - before > readMost) readMost = AllocationCount() - before;
  }

  const std::size_t inPlace = std::string().capacity();
  std::size_t longer = 0;
  for (const std::string& reading : readings) longer += reading.size() > inPlace ? 1 : 0;

  std::printf(
      "allocations per reading: ReadNumberText %.4f (at most %zu in one reading), "
      "floor %.4f\n",
      static_cast<double>(readTotal) / TextCount, readMost, static_cast<double>(copyTotal) / TextCount);
  std::printf("readings longer than std::string's in-place %zu characters: %zu of %d\n", inPlace, longer, TextCount);

  // The other scripts: allocations over one pass, the most in one reading, and how many
  // readings (UTF-8 bytes) do not fit the in-place buffer.
  for (const auto& [script, name] :
       {std::pair{reading::Script::Hiragana, "hiragana"}, std::pair{reading::Script::Kanji, "kanji"}}) {
    before = AllocationCount();
    ReadEveryTextIn(script, texts);
    const std::size_t total = AllocationCount() - before;
    std::size_t most = 0;
    std::size_t longerInScript = 0;
    for (const std::string& text : texts) {
      before = AllocationCount();
      reading::ReadingOutcome outcome = reading::ReadNumberText(text, script);
      benchmark::DoNotOptimize(outcome);
      if (AllocationCount() - before > most) most = AllocationCount() - before;
      longerInScript += outcome.text.size() > inPlace ? 1 : 0;
    }
    std::printf("allocations per reading in %s: %.4f (at most %zu in one reading); longer than %zu bytes: %zu of %d\n",
                name, static_cast<double>(total) / TextCount, most, inPlace, longerInScript, TextCount);
  }

  // Large numbers and prices over their own texts, in every script: allocations over one
  // pass, the most in one reading, and how many readings carry an accepted form, which is a
  // string of its own.
  const auto& largeTexts = LargeNumberTexts();
  for (const auto& [topic, topicName] :
       {std::pair{reading::Topic::LargeNumber, "large numbers"}, std::pair{reading::Topic::Price, "prices"}}) {
    for (const auto& [script, scriptName] : ScriptNames) {
      ReportAllocations(topic, topicName, script, scriptName, largeTexts);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string_view mode = argv[1];
    if (mode == "--pass=read") {
      const auto& texts = NumberTexts();
      ReadEveryText(texts);
      return 0;
    }
    if (mode == "--pass=hiragana" || mode == "--pass=kanji") {
      const auto& texts = NumberTexts();
      ReadEveryTextIn(mode == "--pass=hiragana" ? reading::Script::Hiragana : reading::Script::Kanji, texts);
      return 0;
    }
    if (mode.starts_with("--pass=large") || mode.starts_with("--pass=price")) {
      const reading::Topic topic =
          mode.starts_with("--pass=price") ? reading::Topic::Price : reading::Topic::LargeNumber;
      const reading::Script script = mode.ends_with("-hiragana") ? reading::Script::Hiragana
                                     : mode.ends_with("-kanji")  ? reading::Script::Kanji
                                                                 : reading::Script::Romaji;
      const auto& texts = LargeNumberTexts();
      ReadEveryTextAs(topic, script, texts);
      return 0;
    }
    if (mode == "--pass=copy-large") {
      const auto& readings = PrecomputedLargeNumberReadings();
      CopyEveryReading(readings);
      return 0;
    }
    if (mode == "--pass=copy") {
      const auto& readings = PrecomputedReadings();
      CopyEveryReading(readings);
      return 0;
    }
    if (mode == "--allocations") {
      ReportAllocations();
      return 0;
    }
    if (mode.starts_with("--topic-texts=")) {
      for (const auto& [topic, topicName] : TopicNames) {
        if (mode.substr(std::string_view("--topic-texts=").size()) == topicName) {
          std::printf("%zu\n", TopicTexts(topic).size());
          return 0;
        }
      }
      return 1;
    }
    if (mode == "--topic-allocations") {
      ReportTopicAllocations();
      return 0;
    }
    for (const auto& [topic, topicName] : TopicNames) {
      for (const auto& [script, scriptName] : ScriptNames) {
        if (mode == std::string("--pass=") + topicName + "-" + scriptName) {
          ReadEveryTextAs(topic, script, TopicTexts(topic));
          return 0;
        }
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
