// What the reading's tests share: printing of kinds, scripts and topics, the expected readings as hand tables hold
// them, checks of one outcome, and the oracles that share nothing with the library (the kana of a romaji reading, the
// kana and kanji of a plain number).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"

using Kind = reading::ReadingOutcome::Kind;

// Lets GoogleTest print a Kind, a Script and a Topic by name in failure messages.
inline void PrintTo(Kind kind, std::ostream* os) {
  constexpr std::array<const char*, 3> names = {"Reading", "NotANumber", "TooLarge"};
  const auto index = static_cast<std::size_t>(kind);
  *os << (index < names.size() ? names[index] : "Kind(?)");
}
inline void PrintTo(reading::Script script, std::ostream* os) {
  constexpr std::array<const char*, 3> names = {"Romaji", "Hiragana", "Kanji"};
  const auto index = static_cast<std::size_t>(script);
  *os << (index < names.size() ? names[index] : "Script(?)");
}
inline void PrintTo(reading::Topic topic, std::ostream* os) {
  for (const reading::TopicEntry& entry : reading::kEveryTopic) {
    if (entry.topic == topic) {
      *os << entry.name;
      return;
    }
  }
  *os << "Topic(?)";
}

namespace reading_tests {

constexpr std::array<reading::Script, 3> AllScripts = {reading::Script::Romaji, reading::Script::Hiragana,
                                                       reading::Script::Kanji};

// A reading as a hand table writes it: the standard form and the accepted ones, in order.
struct Forms {
  std::string standard;
  std::vector<std::string> accepted = {};
};

// Shows control characters and bytes above 126 so a failing input can be read; short
// enough for a 1 MB input to be printed.
inline std::string Visible(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 32 && byte < 127) {
      shown += text[i];
    } else {
      shown += "\\x";
      shown += hex[byte >> 4];
      shown += hex[byte & 15];
    }
  }
  if (text.size() > 40) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown + "\"";
}

// Checks one reading; returns whether it held, so whole-range loops can stop early.
inline bool ExpectForms(reading::Topic topic, reading::Script script, std::string_view text, const Forms& expected) {
  const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
  const std::vector<std::string>& accepted = outcome.accepted;
  const bool held = outcome.kind == Kind::Reading && outcome.text == expected.standard && accepted == expected.accepted;
  EXPECT_TRUE(held) << testing::PrintToString(topic) << " " << Visible(text) << " in " << testing::PrintToString(script)
                    << "\n  read     " << testing::PrintToString(outcome.kind) << " \"" << outcome.text
                    << "\" accepted " << testing::PrintToString(accepted) << "\n  expected \"" << expected.standard
                    << "\" accepted " << testing::PrintToString(expected.accepted);
  return held;
}

// A refusal is the same in every script and carries no text.
inline void ExpectRefusal(reading::Topic topic, std::string_view text, Kind kind) {
  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
    EXPECT_EQ(outcome.kind, kind) << testing::PrintToString(topic) << " " << Visible(text) << " in "
                                  << testing::PrintToString(script);
    EXPECT_EQ(outcome.text, "") << Visible(text) << ": a refusal carries no text";
    EXPECT_TRUE(outcome.accepted.empty()) << Visible(text) << ": a refusal carries no accepted forms";
  }
}

// Every combination of the forms of two words joined, the first word's form changing
// fastest, less the all-standard one: the accepted readings of a time or a date.
inline Forms Combine(const Forms& first, const Forms& second) {
  std::vector<std::string> firstForms = {first.standard};
  firstForms.insert(firstForms.end(), first.accepted.begin(), first.accepted.end());
  std::vector<std::string> secondForms = {second.standard};
  secondForms.insert(secondForms.end(), second.accepted.begin(), second.accepted.end());
  Forms combined = {first.standard + second.standard};
  for (std::size_t j = 0; j < secondForms.size(); ++j) {
    for (std::size_t i = 0; i < firstForms.size(); ++i) {
      if (i != 0 || j != 0) combined.accepted.push_back(firstForms[i] + secondForms[j]);
    }
  }
  return combined;
}

// The hiragana of a romaji reading, syllable by syllable as Hepburn spells them: a doubled
// consonant is the small tsu (even across a hyphen: ip-pon; t before ch too: it-chaku), an
// n before neither a vowel nor y is the syllabic n, and words are written together. A
// syllable missing from the table fails the test that asked for it.
inline std::string KanaOf(std::string_view romaji) {
  if (romaji == "zero") return "ゼロ";  // the borrowed word, written in katakana
  struct Syllable {
    std::string_view romaji;
    std::string_view kana;
  };
  static constexpr Syllable syllables[] = {
      {"a", "あ"},     {"i", "い"},     {"u", "う"},     {"e", "え"},     {"o", "お"},     {"ka", "か"},
      {"ki", "き"},    {"ku", "く"},    {"ko", "こ"},    {"ga", "が"},    {"go", "ご"},    {"sa", "さ"},
      {"shi", "し"},   {"se", "せ"},    {"ze", "ぜ"},    {"ta", "た"},    {"chi", "ち"},   {"tsu", "つ"},
      {"to", "と"},    {"ji", "じ"},    {"da", "だ"},    {"na", "な"},    {"ni", "に"},    {"nu", "ぬ"},
      {"no", "の"},    {"ha", "は"},    {"hi", "ひ"},    {"fu", "ふ"},    {"ho", "ほ"},    {"ba", "ば"},
      {"bi", "び"},    {"bo", "ぼ"},    {"pa", "ぱ"},    {"pi", "ぴ"},    {"pu", "ぷ"},    {"po", "ぽ"},
      {"ma", "ま"},    {"mi", "み"},    {"mu", "む"},    {"ya", "や"},    {"yo", "よ"},    {"ri", "り"},
      {"re", "れ"},    {"ro", "ろ"},    {"kyu", "きゅ"}, {"ju", "じゅ"},  {"hya", "ひゃ"}, {"bya", "びゃ"},
      {"pya", "ぴゃ"}, {"ke", "け"},    {"ge", "げ"},    {"su", "す"},    {"so", "そ"},    {"zo", "ぞ"},
      {"te", "て"},    {"do", "ど"},    {"ne", "ね"},    {"bu", "ぶ"},    {"me", "め"},    {"mo", "も"},
      {"wa", "わ"},    {"kyo", "きょ"}, {"sha", "しゃ"}, {"shu", "しゅ"}, {"sho", "しょ"}, {"cha", "ちゃ"},
      {"jo", "じょ"},  {"hyo", "ひょ"}, {"byo", "びょ"}, {"pyo", "ぴょ"}, {"cho", "ちょ"}, {"gyo", "ぎょ"},
  };
  constexpr std::string_view vowels = "aiueo";
  const auto at = [romaji](std::size_t i) { return i < romaji.size() ? romaji[i] : '\0'; };

  std::string kana;
  std::size_t i = 0;
  while (i < romaji.size()) {
    const char c = romaji[i];
    if (c == ' ' || c == '-') {
      ++i;
      continue;
    }
    const char next = at(i + 1);
    const char nextLetter = next == '-' ? at(i + 2) : next;
    if (c == 'n' && vowels.find(next) == std::string_view::npos && next != 'y') {
      kana += "ん";
      ++i;
      continue;
    }
    if (vowels.find(c) == std::string_view::npos && c != 'n' && (nextLetter == c || (c == 't' && nextLetter == 'c'))) {
      kana += "っ";
      ++i;
      continue;
    }
    const Syllable* longest = nullptr;
    for (const Syllable& syllable : syllables) {
      if (romaji.substr(i).starts_with(syllable.romaji) &&
          (longest == nullptr || syllable.romaji.size() > longest->romaji.size())) {
        longest = &syllable;
      }
    }
    if (longest == nullptr) {
      ADD_FAILURE() << "no kana for the romaji \"" << romaji.substr(i) << "\" of \"" << romaji << "\"";
      return kana + "?";
    }
    kana += longest->kana;
    i += longest->romaji.size();
  }
  return kana;
}

// Empty when `reading` has the shape of a romaji reading: words of lower-case letters,
// hyphens only inside a word and never two together, single blanks between words, no
// blank at either end. Otherwise says what is wrong.
inline std::string ShapeProblem(std::string_view reading) {
  if (reading.empty()) return "empty reading";
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(reading.find(' ', start), reading.size());
    const std::string_view word = reading.substr(start, end - start);
    if (word.empty()) return "blank at an end or two blanks in a row";
    if (word.front() == '-' || word.back() == '-') return "hyphen at a word's edge";
    if (word.find("--") != std::string_view::npos) return "two hyphens in a row";
    for (char c : word) {
      if (!((c >= 'a' && c <= 'z') || c == '-')) return "character outside a-z and '-'";
    }
    if (end == reading.size()) return "";
    start = end + 1;
  }
}

// Checks that the romaji reading of `text` spells its hiragana reading, line for line of
// the accepted forms too, and has the shape of a romaji reading. Returns whether it held.
inline bool ExpectRomajiSpellsKana(reading::Topic topic, std::string_view text) {
  const reading::ReadingOutcome romaji = reading::ReadNumberText(text, reading::Script::Romaji, topic);
  const reading::ReadingOutcome hiragana = reading::ReadNumberText(text, reading::Script::Hiragana, topic);
  std::vector<std::string> romajiLines = {romaji.text};
  for (const std::string& line : romaji.accepted) romajiLines.push_back(line);
  std::vector<std::string> kanaLines = {hiragana.text};
  for (const std::string& line : hiragana.accepted) kanaLines.push_back(line);

  std::vector<std::string> spelled;
  std::string shape;
  for (const std::string& line : romajiLines) {
    spelled.push_back(KanaOf(line));
    if (shape.empty()) shape = ShapeProblem(line);
  }
  const bool held = romaji.kind == Kind::Reading && spelled == kanaLines && shape.empty();
  EXPECT_TRUE(held) << testing::PrintToString(topic) << " " << Visible(text) << ": romaji "
                    << testing::PrintToString(romajiLines) << " spells " << testing::PrintToString(spelled)
                    << ", hiragana " << testing::PrintToString(kanaLines) << (shape.empty() ? "" : ", shape: ")
                    << shape;
  return held;
}

// The hiragana of a plain number from 1 to 9999 (0 gives ""), place by place from words
// written out here: the prefix a count's last word stands after.
inline std::string KanaNumber(int value) {
  static constexpr std::array<std::string_view, 10> thousands = {
      "", "せん", "にせん", "さんぜん", "よんせん", "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"};
  static constexpr std::array<std::string_view, 10> hundreds = {"",           "ひゃく",      "にひゃく",   "さんびゃく",
                                                                "よんひゃく", "ごひゃく",    "ろっぴゃく", "ななひゃく",
                                                                "はっぴゃく", "きゅうひゃく"};
  static constexpr std::array<std::string_view, 10> tens = {"",           "じゅう",      "にじゅう",   "さんじゅう",
                                                            "よんじゅう", "ごじゅう",    "ろくじゅう", "ななじゅう",
                                                            "はちじゅう", "きゅうじゅう"};
  static constexpr std::array<std::string_view, 10> units = {"",   "いち", "に",   "さん", "よん",
                                                             "ご", "ろく", "なな", "はち", "きゅう"};
  const auto digit = [value](int place) { return static_cast<std::size_t>(value / place % 10); };
  return std::string(thousands[digit(1000)]) + std::string(hundreds[digit(100)]) + std::string(tens[digit(10)]) +
         std::string(units[digit(1)]);
}

// The kanji reading of `value` (0 to 99999) from its arithmetic: each digit's kanji before
// its place's kanji, one left out before 十, 百 and 千 but not before 万, zeros silent.
inline std::string KanjiOf(int value) {
  static constexpr std::array<std::string_view, 10> digits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  struct Place {
    int size;
    std::string_view kanji;
    bool writesOne;
  };
  static constexpr Place places[] = {
      {10000, "万", true}, {1000, "千", false}, {100, "百", false}, {10, "十", false}, {1, "", true}};
  if (value == 0) return "零";
  std::string reading;
  for (const Place& place : places) {
    const int digit = value / place.size % 10;
    if (digit == 0) continue;
    if (digit != 1 || place.writesOne) reading += digits[static_cast<std::size_t>(digit)];
    reading += place.kanji;
  }
  return reading;
}

}  // namespace reading_tests
