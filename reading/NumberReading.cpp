// The word tables of each script and the place-by-place walk behind ReadNumberText; it reads characters and never
// converts the text to an integer.
#include "reading/NumberReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

using Kind = ReadingOutcome::Kind;

// The words of one script and how they join. The digit tables are indexed by digit - 1
// (the digit 0 has no word). The sound changes of counting (byaku, pyaku, zen, and the
// shortened rop, hap, has) are spelled out in the tables; the walk never alters a word.
struct ScriptWords {
  std::array<std::string_view, 9> digits;     // units, and the multiplier of the tens and ten-thousands
  std::array<std::string_view, 9> hundreds;   // the whole word of each hundreds digit
  std::array<std::string_view, 9> thousands;  // the whole word of each thousands digit
  std::string_view ten;                       // the tens place
  std::string_view tensJoiner;                // multiplier to ten
  std::string_view tenThousandSuffix;         // after the ten-thousands multiplier
  std::string_view wordSeparator;             // between two places' words
  std::string_view zero;                      // the whole reading of 0
};

constexpr ScriptWords RomajiWords = {
    .digits = {"ichi", "ni", "san", "yon", "go", "roku", "nana", "hachi", "kyuu"},
    .hundreds = {"hyaku", "ni-hyaku", "san-byaku", "yon-hyaku", "go-hyaku", "rop-pyaku", "nana-hyaku", "hap-pyaku",
                 "kyuu-hyaku"},
    .thousands = {"sen", "ni-sen", "san-zen", "yon-sen", "go-sen", "roku-sen", "nana-sen", "has-sen", "kyuu-sen"},
    .ten = "juu",
    .tensJoiner = "-",
    .tenThousandSuffix = "-man",
    .wordSeparator = " ",
    .zero = "zero",
};

// The romaji words letter for letter in kana; the doubled consonants of rop-pyaku,
// hap-pyaku and has-sen are the small tsu. Zero is the borrowed word, in katakana.
constexpr ScriptWords HiraganaWords = {
    .digits = {"いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"},
    .hundreds = {"ひゃく", "にひゃく", "さんびゃく", "よんひゃく", "ごひゃく", "ろっぴゃく", "ななひゃく", "はっぴゃく",
                 "きゅうひゃく"},
    .thousands = {"せん", "にせん", "さんぜん", "よんせん", "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"},
    .ten = "じゅう",
    .tensJoiner = "",
    .tenThousandSuffix = "まん",
    .wordSeparator = "",
    .zero = "ゼロ",
};

constexpr ScriptWords KanjiWords = {
    .digits = {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    .hundreds = {"百", "二百", "三百", "四百", "五百", "六百", "七百", "八百", "九百"},
    .thousands = {"千", "二千", "三千", "四千", "五千", "六千", "七千", "八千", "九千"},
    .ten = "十",
    .tensJoiner = "",
    .tenThousandSuffix = "万",
    .wordSeparator = "",
    .zero = "零",
};

constexpr std::size_t PlaceCount = 5;  // units, tens, hundreds, thousands, ten-thousands

// The longest word each place can give, and so the longest reading: every place's
// longest word with a separator between each two.
constexpr std::size_t Longest(const std::array<std::string_view, 9>& names) {
  std::size_t longest = 0;
  for (std::string_view name : names) longest = std::max(longest, name.size());
  return longest;
}
constexpr std::size_t LongestReading(const ScriptWords& words) {
  return Longest(words.digits) +                                               // units
         Longest(words.digits) + words.tensJoiner.size() + words.ten.size() +  // tens
         Longest(words.hundreds) +                                             // hundreds
         Longest(words.thousands) +                                            // thousands
         Longest(words.digits) + words.tenThousandSuffix.size() +              // ten-thousands
         (PlaceCount - 1) * words.wordSeparator.size();
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads the significant digits of a value from 1 to 99999 place by place, or refuses
// them as not a number at the first character that is not a digit. The digit at index i
// of L digits stands in place L - i, so the right-most one is the units. Each digit 1 to
// 9 gives one word; a 0 gives none but still holds its place. One instance per script,
// so each has its words and buffer size as constants.
template <const ScriptWords& Words>
ReadingOutcome ReadPlaces(std::string_view digits) {
  // The reading is written on the stack and becomes a string once, at its exact length.
  std::array<char, LongestReading(Words)> reading;
  std::size_t length = 0;
  const auto append = [&reading, &length](std::string_view piece) {
    std::memcpy(reading.data() + length, piece.data(), piece.size());
    length += piece.size();
  };

  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') return {Kind::NotANumber, {}};
    if (c == '0') continue;
    const std::size_t index = static_cast<std::size_t>(c - '1');  // Words.digits[index] names c
    if (length != 0) append(Words.wordSeparator);
    switch (digits.size() - i) {
      case 1:
        append(Words.digits[index]);
        break;
      case 2:
        // Ten itself reads "juu", never "ichi-juu".
        if (c != '1') {
          append(Words.digits[index]);
          append(Words.tensJoiner);
        }
        append(Words.ten);
        break;
      case 3:
        append(Words.hundreds[index]);
        break;
      case 4:
        append(Words.thousands[index]);
        break;
      default:
        // Place 5, the highest a value up to 99999 has. Ten thousand keeps its
        // multiplier: "ichi-man".
        append(Words.digits[index]);
        append(Words.tenThousandSuffix);
        break;
    }
  }
  return {Kind::Reading, std::string(reading.data(), length)};
}

// Leading blanks, a plus sign and leading zeros stand left of the significant digits and
// would give no word in the walk, so they are passed over before it. A value is above
// 99999 exactly when more than five digits remain after its leading zeros, so any number
// of digits is judged without converting them to an integer. Inlined into each entry point,
// so the romaji one pays no call of its own.
template <const ScriptWords& Words>
[[gnu::always_inline]] inline ReadingOutcome Read(std::string_view numberText) {
  std::size_t i = 0;
  while (i < numberText.size() && numberText[i] == ' ') ++i;
  if (i < numberText.size() && numberText[i] == '+') ++i;
  if (i == numberText.size()) return {Kind::NotANumber, {}};  // no digits at all

  while (i < numberText.size() && numberText[i] == '0') ++i;
  const std::string_view digits = numberText.substr(i);
  if (digits.size() > PlaceCount) {
    return {AllDigits(digits) ? Kind::TooLarge : Kind::NotANumber, {}};
  }
  if (digits.empty()) return {Kind::Reading, std::string(Words.zero)};
  return ReadPlaces<Words>(digits);
}

}  // namespace

ReadingOutcome ReadNumberText(std::string_view numberText) { return Read<RomajiWords>(numberText); }

ReadingOutcome ReadNumberText(std::string_view numberText, Script script) {
  switch (script) {
    case Script::Romaji:
      return ReadNumberText(numberText);
    case Script::Hiragana:
      return Read<HiraganaWords>(numberText);
    case Script::Kanji:
      return Read<KanjiWords>(numberText);
  }
  // Only a cast can make a Script outside the three; it reads in romaji rather than fail.
  return ReadNumberText(numberText);
}
