// Measures JudgeSaid, the judge of a reading the learner types, per judged answer: a right answer (romaji, and kana in
// an accepted form), a wrong one with a missed sound change named, and an answer that is no reading (NotSaid). It does
// not check verdicts (tests/reading/JudgeSaidTest.cpp does).
//
// Run with no arguments for Google Benchmark. Other modes serve bench/run:
//   --pass=CASE     judges CASE's answer Repeats times (for callgrind to count)
//   --cases         the names of the cases, one a line
//   --repeats       how many judgments a pass makes
//   --allocations   heap allocations per judged answer of each case, counted by the operator new of CountingNew.cpp
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "CountingNew.h"
#include "reading/Reading.h"

namespace {

struct Answer {
  const char* name;
  std::string_view number;
  reading::Topic topic;
  std::string_view said;
};

// What a learner may type: each kind of verdict, in the drill's own numbers and in a time.
constexpr Answer Answers[] = {
    {"right-romaji", "12345", reading::Topic::Number, "ichi-man ni-sen san-byaku yon-juu go"},
    {"right-accepted-kana", "7:10", reading::Topic::Time, "ななじじっぷん"},
    {"wrong-missed-voicing", "300", reading::Topic::Number, "sanhyaku"},
    {"wrong-missed-time", "9:10", reading::Topic::Time, "kyuuji juppun"},
    {"not-said", "300", reading::Topic::Number, "三百"},
};

constexpr int Repeats = 10000;

}  // namespace

// Judges one answer `Repeats` times. Out of line and with a plain name so that callgrind's --toggle-collect counts
// exactly these judgments, the destruction of each verdict included.
[[gnu::noinline]] void JudgeEveryAnswer(const Answer& answer) {
  for (int i = 0; i < Repeats; ++i) {
    reading::SaidVerdict verdict = reading::JudgeSaid(answer.number, answer.topic, answer.said);
    benchmark::DoNotOptimize(verdict);
  }
}

namespace {

void BM_JudgeSaid(benchmark::State& state, const Answer& answer) {
  for (auto _ : state) {
    reading::SaidVerdict verdict = reading::JudgeSaid(answer.number, answer.topic, answer.said);
    benchmark::DoNotOptimize(verdict);
  }
}

void ReportAllocations() {
  std::printf("%-22s %s\n", "answer", "heap allocations per judged answer");
  for (const Answer& answer : Answers) {
    const std::size_t before = AllocationCount();
    JudgeEveryAnswer(answer);
    const double perAnswer = static_cast<double>(AllocationCount() - before) / Repeats;
    std::printf("%-22s %.1f\n", answer.name, perAnswer);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string_view mode = argv[1];
    if (mode == "--allocations") {
      ReportAllocations();
      return 0;
    }
    if (mode == "--repeats") {
      std::printf("%d\n", Repeats);
      return 0;
    }
    if (mode == "--cases") {
      for (const Answer& answer : Answers) std::printf("%s\n", answer.name);
      return 0;
    }
    for (const Answer& answer : Answers) {
      if (mode == std::string("--pass=") + answer.name) {
        JudgeEveryAnswer(answer);
        return 0;
      }
    }
  }
  for (const Answer& answer : Answers) {
    benchmark::RegisterBenchmark((std::string("BM_JudgeSaid/") + answer.name).c_str(), BM_JudgeSaid, answer)
        ->Unit(benchmark::kNanosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
