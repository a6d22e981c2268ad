// The words of the number reading in each script, shared by the readings of every topic.
// Internal to reading/: users include reading/NumberReading.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "reading/NumberReading.h"

namespace reading_words {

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

inline constexpr ScriptWords RomajiWords = {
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
inline constexpr ScriptWords HiraganaWords = {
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

inline constexpr ScriptWords KanjiWords = {
    .digits = {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    .hundreds = {"百", "二百", "三百", "四百", "五百", "六百", "七百", "八百", "九百"},
    .thousands = {"千", "二千", "三千", "四千", "五千", "六千", "七千", "八千", "九千"},
    .ten = "十",
    .tensJoiner = "",
    .tenThousandSuffix = "万",
    .wordSeparator = "",
    .zero = "零",
};

// The words of `script` (romaji for a value outside the three).
constexpr const ScriptWords& WordsOf(Script script) {
  switch (script) {
    case Script::Hiragana:
      return HiraganaWords;
    case Script::Kanji:
      return KanjiWords;
    case Script::Romaji:
    default:
      return RomajiWords;
  }
}

// The longest word of a table, for the size of a reading's buffer.
template <std::size_t N>
constexpr std::size_t Longest(const std::array<std::string_view, N>& words) {
  std::size_t longest = 0;
  for (std::string_view word : words) longest = std::max(longest, word.size());
  return longest;
}

}  // namespace reading_words
