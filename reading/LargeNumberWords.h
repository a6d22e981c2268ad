// The words the readings of large numbers and prices add to each script's number words: the units 万, 億 and 兆, the
// yen, and the sound changes they bring. Internal to reading/: users include reading/NumberReading.h.
//
// Every changed word is spelled out whole, as in reading/ScriptWords.h; the walk only picks
// which word to write. Sources of the forms:
//   [NHK]  NHK放送文化研究所編『NHK日本語発音アクセント新辞典』(2016), the numerals with
//          units and counters: いっせんまん, いっせんおく, いっせんちょう; いっちょう,
//          はっちょう, じゅっちょう; よえん.
//   [常用] 常用漢字表 (2010 cabinet notice): 十 reads ジッ, its note adding 「ジュッ」とも;
//          so じっちょう stands beside じゅっちょう as an accepted form.
//   [窪薗] 窪薗晴夫『数字とことばの不思議な話』(岩波ジュニア新書, 2011): the one of 1000万
//          and 1000億 is always said, unlike that of 1000 alone; so せんまん is no accepted
//          form of 1000万, and 一千 is written.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "reading/ScriptWords.h"

namespace reading_words {

// Index of each group of four digits, counted from the right.
enum GroupPosition : std::size_t { Ones = 0, Man = 1, Oku = 2, Chou = 3 };
inline constexpr std::size_t GroupCount = 4;

struct LargeNumberWords {
  // After a group's last word, by position: none, 万, 億, 兆; joined to that word.
  std::array<std::string_view, GroupCount> units;
  // A group of exactly 1000 before 万, 億 or 兆 [NHK][窪薗].
  std::string_view oneThousandBeforeUnit;
  // Before 兆, the word of each units digit (digit - 1): 1 and 8 geminate [NHK].
  std::array<std::string_view, 9> digitsBeforeChou;
  // Before 兆, the tens place when it ends the group: its geminate [NHK], and the
  // accepted form beside it [常用] ("" where the script writes no other form).
  std::string_view tenBeforeChou;
  std::string_view tenBeforeChouAccepted;
  // After a price's reading; and the units digit (digit - 1) that ends a price: 4 reads
  // yo before 円 [NHK].
  std::string_view yen;
  std::array<std::string_view, 9> digitsBeforeYen;
};

inline constexpr LargeNumberWords RomajiLargeWords = {
    .units = {"", "-man", "-oku", "-chou"},
    .oneThousandBeforeUnit = "is-sen",
    .digitsBeforeChou = {"it", "ni", "san", "yon", "go", "roku", "nana", "hat", "kyuu"},
    .tenBeforeChou = "jut",
    .tenBeforeChouAccepted = "jit",
    .yen = "-en",
    .digitsBeforeYen = {"ichi", "ni", "san", "yo", "go", "roku", "nana", "hachi", "kyuu"},
};

inline constexpr LargeNumberWords HiraganaLargeWords = {
    .units = {"", "まん", "おく", "ちょう"},
    .oneThousandBeforeUnit = "いっせん",
    .digitsBeforeChou = {"いっ", "に", "さん", "よん", "ご", "ろく", "なな", "はっ", "きゅう"},
    .tenBeforeChou = "じゅっ",
    .tenBeforeChouAccepted = "じっ",
    .yen = "えん",
    .digitsBeforeYen = {"いち", "に", "さん", "よ", "ご", "ろく", "なな", "はち", "きゅう"},
};

// Kanji write the number, not its sounds: only 一千 differs from the plain words.
inline constexpr LargeNumberWords KanjiLargeWords = {
    .units = {"", "万", "億", "兆"},
    .oneThousandBeforeUnit = "一千",
    .digitsBeforeChou = {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    .tenBeforeChou = "十",
    .tenBeforeChouAccepted = "",
    .yen = "円",
    .digitsBeforeYen = {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
};

}  // namespace reading_words
