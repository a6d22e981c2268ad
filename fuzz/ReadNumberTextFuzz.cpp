// Fuzz target for ReadNumberText: every input must give one of the three outcomes in the
// form the header promises, the same kind in every script, and texts that differ only in
// what adds nothing to a number (leading blanks, a plus sign, leading zeros) must read
// alike in every script. The same input is read as every topic of reading::kEveryTopic too,
// a time, a date and a count each held to its own part of the header. Any violation traps, so libFuzzer
// keeps the input that caused it. The readings of the same input as a large number and as
// a price are checked by fuzz/LargeNumberFuzzChecks.cpp.
#include "reading/Reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/LargeNumberFuzzChecks.h"
#include "tests/support/Utf8.h"

namespace {

using namespace fuzz_support;
using Kind = reading::ReadingOutcome::Kind;

constexpr std::array<reading::Script, 3> AllScripts = {reading::Script::Romaji, reading::Script::Hiragana,
                                                       reading::Script::Kanji};

bool SameOutcome(const reading::ReadingOutcome& a, const reading::ReadingOutcome& b) {
  return a.kind == b.kind && a.text == b.text;
}

// A hiragana reading is valid UTF-8 made only of the hiragana block (U+3041 to U+309F),
// or is the katakana "ゼロ" of 0.
bool IsHiraganaReading(std::string_view text) {
  if (text == "ゼロ") return true;
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
  for (char32_t c : codePoints) {
    if (c < 0x3041 || c > 0x309f) return false;
  }
  return true;
}

// A kanji reading is valid UTF-8 made only of the digit, place and zero kanji.
bool IsKanjiReading(std::string_view text) {
  constexpr std::u32string_view kanji = U"〇一二三四五六七八九十百千万零";
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
  for (char32_t c : codePoints) {
    if (kanji.find(c) == std::u32string_view::npos) return false;
  }
  return true;
}

// --- Times, dates and counters ---

struct CounterLimit {
  std::string_view text;
  int most;
};
constexpr CounterLimit CounterLimits[] = {
    {"つ", 10},
    {"人", 9999},
    {"本", 9999},
    {"杯", 9999},
    {"匹", 9999},
    {"個", 9999},
    {"枚", 9999},
    {"冊", 9999},
    {"台", 9999},
    {"回", 9999},
    {"階", 9999},
    {"歳", 9999},
    {"円", 9999},
    {"秒", 9999},
    {"度", 9999},
    {"倍", 9999},
    {"番", 9999},
    {"番目", 9999},
    {"年", 9999},
    {"時間", 9999},
    {"人前", 9999},
    {"名", 9999},
    {"部", 9999},
    {"話", 9999},
    {"輪", 9999},
    {"例", 9999},
    {"錠", 9999},
    {"畳", 9999},
    {"語", 9999},
    {"問", 9999},
    {"課", 99},
    {"件", 9999},
    {"曲", 9999},
    {"缶", 9999},
    {"巻", 9999},
    {"か月", 999},
    {"か所", 9999},
    {"校", 9999},
    {"機", 9999},
    {"級", 30},
    {"軒", 9999},
    {"足", 9999},
    {"頭", 9999},
    {"着", 9999},
    {"通", 9999},
    {"点", 9999},
    {"週間", 9999},
    {"社", 9999},
    {"席", 9999},
    {"隻", 9999},
    {"周", 9999},
    {"食", 9999},
    {"対", 9999},
    {"棟", 9999},
    {"滴", 9999},
    {"票", 9999},
    {"泊", 99},
    {"発", 9999},
    {"歩", 9999},
    {"分間", 9999},
    {"羽", 9999},
    {"日", 9999},
    {"日間", 9999},
    {"箱", 9999},
    {"袋", 9999},
    {"位", 9999},
    {"行", 9999},
    {"字", 9999},
    {"品", 9999},
    // the other spellings of か所 and か月, read as those
    {"ヶ所", 9999},
    {"ケ所", 9999},
    {"カ所", 9999},
    {"箇所", 9999},
    {"ヵ所", 9999},
    {"ヶ月", 999},
    {"ケ月", 999},
    {"カ月", 999},
    {"箇月", 999},
    {"ヵ月", 999},
};

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

int ValueOf(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The kind the header gives a text of `topic`, worked out here without the library; none for the topics whose kind
// the checks of the target and fuzz/LargeNumberFuzzChecks.cpp work out.
std::optional<Kind> TopicKindOf(reading::Topic topic, std::string_view input) {
  std::size_t i = 0;
  while (i < input.size() && input[i] == ' ') ++i;
  const std::string_view text = input.substr(i);
  switch (topic) {
    case reading::Topic::Number:
    case reading::Topic::LargeNumber:
    case reading::Topic::Price:
      return std::nullopt;
    case reading::Topic::Time: {
      if (text.size() != 4 && text.size() != 5) return Kind::NotANumber;
      const std::size_t colon = text.size() - 3;
      const std::string_view hour = text.substr(0, colon);
      const std::string_view minute = text.substr(colon + 1);
      if (text[colon] != ':' || !AllDigits(hour) || !AllDigits(minute)) return Kind::NotANumber;
      return ValueOf(hour) <= 23 && ValueOf(minute) <= 59 ? Kind::Reading : Kind::NotANumber;
    }
    case reading::Topic::Date: {
      constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      const std::size_t slash = text.find('/');
      if (slash != 1 && slash != 2) return Kind::NotANumber;
      const std::string_view month = text.substr(0, slash);
      const std::string_view day = text.substr(slash + 1);
      if (day.empty() || day.size() > 2 || !AllDigits(month) || !AllDigits(day)) return Kind::NotANumber;
      const int m = ValueOf(month);
      const int d = ValueOf(day);
      return m >= 1 && m <= 12 && d >= 1 && d <= daysIn[m - 1] ? Kind::Reading : Kind::NotANumber;
    }
    case reading::Topic::Counter: {
      std::size_t end = 0;
      while (end < text.size() && IsDigit(text[end])) ++end;
      const CounterLimit* counter = nullptr;
      for (const CounterLimit& limit : CounterLimits) {
        if (text.substr(end) == limit.text) counter = &limit;
      }
      if (end == 0 || counter == nullptr) return Kind::NotANumber;
      std::size_t first = 0;
      while (first < end && text[first] == '0') ++first;
      if (first == end) return Kind::NotANumber;
      if (end - first > 4) return Kind::TooLarge;
      return ValueOf(text.substr(first, end - first)) <= counter->most ? Kind::Reading : Kind::TooLarge;
    }
  }
  return std::nullopt;
}

// A reading in kana or kanji: valid UTF-8, its words written together (no blank, no hyphen).
bool IsWrittenTogether(std::string_view text) {
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
  return text.find_first_of(" -") == std::string_view::npos;
}

// Hiragana only: a topic's readings have no katakana ゼロ.
bool IsKanaOnly(std::string_view text) { return text != "ゼロ" && IsHiraganaReading(text); }

// The kanji of numbers, of the units and counters, and the kana written with them: the つ of
// 一つ and the か of 三か月 and 三か所.
bool IsTopicKanji(std::string_view text) {
  constexpr std::u32string_view allowed =
      U"一二三四五六七八九十百千零時分月日つか"
      U"人本杯匹個枚冊台回階歳円秒度倍番目年間前名部話輪例錠畳語問課件曲缶巻所校機級軒足頭着通点週社席隻周食対棟滴票泊"
      U"発歩羽箱袋位行字品";
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
  for (char32_t c : codePoints) {
    if (allowed.find(c) == std::u32string_view::npos) return false;
  }
  return true;
}

bool SameTopicOutcome(const reading::ReadingOutcome& a, const reading::ReadingOutcome& b) {
  return a.kind == b.kind && a.text == b.text && a.accepted == b.accepted;
}

// Reads `input` as each topic of reading::kEveryTopic in each script and holds every outcome to the header: the
// same kind in every script; a refusal empty; a reading and each of its accepted forms in its script's form, the
// accepted ones all different from the standard one and from each other, as many in romaji as in hiragana and none
// in kanji; a leading blank changes nothing. Where the kind is worked out here (times, dates, counts): that kind,
// each form only of its script's characters, and a zero before a count changes nothing.
void CheckTopics(const std::string& input) {
  for (const reading::TopicEntry& entry : reading::kEveryTopic) {
    const reading::Topic topic = entry.topic;
    const std::optional<Kind> worked = TopicKindOf(topic, input);
    const Kind kind = reading::ReadNumberText(input, reading::Script::Romaji, topic).kind;
    Require(!worked || kind == *worked);
    std::size_t romajiLines = 0;
    for (reading::Script script : AllScripts) {
      const reading::ReadingOutcome outcome = reading::ReadNumberText(input, script, topic);
      Require(outcome.kind == kind);
      Require(SameTopicOutcome(reading::ReadNumberText(" " + input, script, topic), outcome));
      if (kind != Kind::Reading) {
        Require(outcome.text.empty() && outcome.accepted.empty());
        continue;
      }
      const std::vector<std::string>& lines = outcome.accepted;
      std::vector<std::string_view> forms = {outcome.text};
      forms.insert(forms.end(), lines.begin(), lines.end());
      for (std::size_t a = 0; a < forms.size(); ++a) {
        switch (script) {
          case reading::Script::Romaji:
            Require(IsReadingText(forms[a]));
            break;
          case reading::Script::Hiragana:
            Require(IsWrittenTogether(forms[a]) && (!worked || IsKanaOnly(forms[a])));
            break;
          case reading::Script::Kanji:
            Require(IsWrittenTogether(forms[a]) && (!worked || IsTopicKanji(forms[a])));
            break;
        }
        for (std::size_t b = a + 1; b < forms.size(); ++b) Require(forms[a] != forms[b]);
      }
      if (script == reading::Script::Romaji) romajiLines = lines.size();
      if (script == reading::Script::Hiragana) Require(lines.size() == romajiLines);
      if (script == reading::Script::Kanji) Require(lines.empty());

      if (topic == reading::Topic::Counter) {
        std::size_t digit = 0;
        while (digit < input.size() && input[digit] == ' ') ++digit;
        std::string padded = input;
        padded.insert(digit, 1, '0');
        Require(SameTopicOutcome(reading::ReadNumberText(padded, script, topic), outcome));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const reading::ReadingOutcome outcome = reading::ReadNumberText(input);

  // One of the three kinds, each in its own form.
  switch (outcome.kind) {
    case Kind::Reading:
      Require(IsReadingText(outcome.text));
      break;
    case Kind::NotANumber:
    case Kind::TooLarge:
      Require(outcome.text.empty());
      break;
    default:
      Require(false);
  }

  // Every script gives the same kind; a refusal carries empty text, a reading is made
  // only of its script's characters (no blank among them). Romaji asked for by name is
  // the reading of the one-argument form.
  Require(SameOutcome(reading::ReadNumberText(input, reading::Script::Romaji), outcome));
  const reading::ReadingOutcome hiragana = reading::ReadNumberText(input, reading::Script::Hiragana);
  const reading::ReadingOutcome kanji = reading::ReadNumberText(input, reading::Script::Kanji);
  Require(hiragana.kind == outcome.kind && kanji.kind == outcome.kind);
  if (outcome.kind == Kind::Reading) {
    Require(IsHiraganaReading(hiragana.text));
    Require(IsKanjiReading(kanji.text));
  } else {
    Require(hiragana.text.empty() && kanji.text.empty());
  }

  // The kind follows from the form of the text and the count of its significant digits.
  const TextForm form = FormOf(input);
  if (!form.wellFormed) {
    Require(outcome.kind == Kind::NotANumber);
  } else {
    Require(outcome.kind == (form.significant.size() > 5 ? Kind::TooLarge : Kind::Reading));
  }

  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome inScript = reading::ReadNumberText(input, script);

    // A leading blank adds nothing to any text: blanks may stand before a number, and
    // a text that is refused stays refused the same way.
    Require(SameOutcome(reading::ReadNumberText(" " + input, script), inScript));

    // A zero put before the first digit (past the blanks and the sign) adds nothing
    // either.
    if (form.signEnd < input.size() && IsDigit(input[form.signEnd])) {
      std::string padded = input;
      padded.insert(form.signEnd, 1, '0');
      Require(SameOutcome(reading::ReadNumberText(padded, script), inScript));
    }

    // A well-formed text reads as its bare digits do: no blanks, no sign, no leading
    // zeros.
    if (form.wellFormed) {
      const std::string bare = form.significant.empty() ? "0" : std::string(form.significant);
      Require(SameOutcome(reading::ReadNumberText(bare, script), inScript));
    }
  }

  // The same text as a large number and as a price, and as every topic.
  CheckLargeNumberTopics(input);
  CheckTopics(input);
  return 0;
}
