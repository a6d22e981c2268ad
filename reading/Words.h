// The words of every reading and the rows that say how they change, held once, in kana. Internal to reading/: the
// rest of the program includes reading/Reading.h.
//
// A word is written in hiragana with its joins: '-' joins two parts of one word (a hyphen in romaji), and the
// romaji is made from the kana by one transliteration (reading/Kana.h), so a doubled consonant is the small っ
// ("ろっ-ぴゃく" is rop-pyaku) and a long vowel is spelled as its kana ("きゅう" kyuu). Kanji write the number,
// not its sounds, and stand beside each word.
//
// The one walk (reading/Engine.cpp) reads a number group by group, four digits a group, each group place by place.
// Only the last word of a group meets what follows it (万, 億, 兆 inside a large number; nothing, 円, 時, 分, 月,
// 日 or a counter after the last group), and that follower's row says how the word and the follower change: a
// family of rules (doubling, voicing after ん) and the words it lists for itself (4時 よじ, 1日 ついたち).
//
// Sources, cited beside the rows by these tags:
//   [NHK辞典]  NHK放送文化研究所編『NHK日本語発音アクセント新辞典』(2016): numerals with units and counters.
//   [NHK手帳]  NHK放送文化研究所編『NHKことばのハンドブック』: its list of numbers with counters, which gives the
//              forms allowed beside the broadcast one in parentheses.
//   [常用]     常用漢字表 (2010 cabinet notice): 十 reads ジッ, with the note 「ジュッ」とも; its appendix (付表) gives
//              一人 ひとり, 二人 ふたり, 二十・二十歳 はたち, 二十日 はつか.
//   [窪薗]     窪薗晴夫『数字とことばの不思議な話』(岩波ジュニア新書, 2011): the one of 1000万 and 1000億 is said.
//   [世論]     文化庁「国語に関する世論調査」.
//   [放送]     station and telephone announcements, which say なな so that 7 is not heard as いち.
//   [会話]     a native speaker's review of the drill's readings: forms common in speech.
//   [大辞林]   『大辞林』(三省堂), and [明鏡] 『明鏡国語辞典』(大修館書店): a counter's entry and its numbered forms.
//   [Genki]    『げんき』(The Japan Times), and [みんな] 『みんなの日本語 初級』(スリーエーネットワーク): the counters
//              as the textbooks teach them.
//   [飯田]     飯田朝子『数え方の辞典』(小学館, 2004): each counter's forms, as test answers and announcers use them.
//   [類推]     no source found: the form follows the counter's family or a sourced form of a like counter; for a
//              native reviewer.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "reading/Reading.h"

namespace reading {

// How a word of a reading differs from its plain form (each word said as it is alone, parts simply joined).
enum class Change : unsigned char {
  NoChange,       // no change; a word listed only for its other accepted forms
  VoicingAfterN,  // after ん a sound is voiced, h to b or p, k to g (さんびゃく, さんぼん, さんぷん)
  Gemination,  // a word's last sound becomes a small っ before the next (ろっぴゃく, いっぽん, じゅっぷん)
  SpecialWord,  // a count with a word of its own (ついたち, ひとり, はたち, れいじ, ひとつ)
  CounterForm,  // a digit read another way before this unit or counter (よじ, くじ, しがつ, よにん, よえん)
};

// A word in its standard form and up to two forms commonly accepted beside it ("" where there are fewer).
struct Forms {
  std::string_view standard;
  std::string_view accepted = {};
  std::string_view alsoAccepted = {};

  constexpr std::size_t Count() const { return 1 + (accepted.empty() ? 0 : 1) + (alsoAccepted.empty() ? 0 : 1); }
  constexpr std::string_view operator[](std::size_t i) const {
    return i == 0 ? standard : i == 1 ? accepted : alsoAccepted;
  }
};

// The word of one digit in one place of a group, with its own sound change inside it, if any.
struct PlaceWord {
  std::string_view kana;
  std::string_view kanji;
  Change change = Change::NoChange;
  std::string_view plain = {};  // the word with its change undone ("さん-ひゃく"); "" when unchanged
  // Another reading of the word in a number said as a number (not before a counter or a unit of time or date,
  // whose rows say how a digit reads there): "しち-ひゃく" beside "なな-ひゃく". "" when there is none.
  std::string_view other = {};
};

// The places of a group, from the right.
enum Place : std::size_t { Units = 0, Tens = 1, Hundreds = 2, Thousands = 3 };
inline constexpr std::size_t PlaceCount = 4;
inline constexpr std::array<int, PlaceCount> PlaceValue = {1, 10, 100, 1000};

// The words of each place, indexed by digit - 1 (0 is silent). Ten is じゅう, not いちじゅう, and 100 and 1000
// have no one either: the tables say so, the walk never decides it. The changes inside 300, 600, 800, 3000 and
// 8000 are those of counting, as every dictionary gives them [NHK辞典].
//
// 7 is なな, and しち is as right wherever it stands in a number said as a number (7, 17, 70, 700, 7000, 7万,
// 700万): the textbooks' tables give なな/しち [Genki][みんな], and the dictionaries have しちじゅう, しちひゃく and
// しちせん as words [大辞林]. Before a counter or a unit of time or date the row says how 7 reads (しちじ, ななほん).
inline constexpr std::array<std::array<PlaceWord, 9>, PlaceCount> PlaceWords = {{
    {{
        {"いち", "一"},
        {"に", "二"},
        {"さん", "三"},
        {"よん", "四"},
        {"ご", "五"},
        {"ろく", "六"},
        {"なな", "七", Change::NoChange, {}, "しち"},
        {"はち", "八"},
        {"きゅう", "九"},
    }},
    {{
        {"じゅう", "十"},
        {"に-じゅう", "二十"},
        {"さん-じゅう", "三十"},
        {"よん-じゅう", "四十"},
        {"ご-じゅう", "五十"},
        {"ろく-じゅう", "六十"},
        {"なな-じゅう", "七十", Change::NoChange, {}, "しち-じゅう"},
        {"はち-じゅう", "八十"},
        {"きゅう-じゅう", "九十"},
    }},
    {{
        {"ひゃく", "百"},
        {"に-ひゃく", "二百"},
        {"さん-びゃく", "三百", Change::VoicingAfterN, "さん-ひゃく"},
        {"よん-ひゃく", "四百"},
        {"ご-ひゃく", "五百"},
        {"ろっ-ぴゃく", "六百", Change::Gemination, "ろく-ひゃく"},
        {"なな-ひゃく", "七百", Change::NoChange, {}, "しち-ひゃく"},
        {"はっ-ぴゃく", "八百", Change::Gemination, "はち-ひゃく"},
        {"きゅう-ひゃく", "九百"},
    }},
    {{
        {"せん", "千"},
        {"に-せん", "二千"},
        {"さん-ぜん", "三千", Change::VoicingAfterN, "さん-せん"},
        {"よん-せん", "四千"},
        {"ご-せん", "五千"},
        {"ろく-せん", "六千"},
        {"なな-せん", "七千", Change::NoChange, {}, "しち-せん"},
        {"はっ-せん", "八千", Change::Gemination, "はち-せん"},
        {"きゅう-せん", "九千"},
    }},
}};

// The reading of 0: the borrowed word, in katakana; れい as right beside it [Genki][みんな].
inline constexpr PlaceWord ZeroWord = {"ゼロ", "零", Change::NoChange, {}, "れい"};

// The other reading of a number that is one digit alone, where the textbooks' tables give two: 4 よん/し, 9 きゅう/く
// [Genki][みんな] (0 and 7 above). Inside a longer number only the first is right (14 is じゅうよん, 19 じゅうきゅう).
inline constexpr std::array<std::string_view, 10> AloneOther = {"", "", "", "", "し", "", "", "", "", "く"};

// Every reading a digit has somewhere, alone or before a unit or a counter (4 よん, よ in よじ, し in しがつ): a
// learner who gives one where another belongs is told which belongs there.
inline constexpr std::array<std::array<std::string_view, 3>, 10> DigitReadings = {{
    {"ゼロ", "れい"},
    {"いち"},
    {"に"},
    {"さん"},
    {"よん", "よ", "し"},
    {"ご"},
    {"ろく"},
    {"なな", "しち"},
    {"はち"},
    {"きゅう", "く"},
}};

// The word of ten when it doubles the next sound, and its accepted form [常用]: じゅっ, じっ. Every ten word ends in
// じゅう, which this replaces.
inline constexpr std::string_view Ten = "じゅう";
inline constexpr Forms TenDoubled = {"じゅっ", "じっ"};

// --- How a count's last word and what follows it change ---

// What the first sound of a follower becomes after a word that ends in ん.
enum class Voice : unsigned char { Kept, Voiced, P };

// The rules of one family of sound changes.
struct FamilyRules {
  SoundFamily family;
  unsigned doubles;       // bit n for the units digit n; TensBit, HundredsBit for those places
  Voice afterSan;         // after 3 (さん)
  Voice afterYon;         // after 4 (よん)
  Voice afterThousands;   // after a thousands word (せん, ぜん)
  bool unvoicedAccepted;  // the kept sound is accepted beside a voiced one
  std::string_view about;
};
inline constexpr unsigned TensBit = 1U << 10;
inline constexpr unsigned HundredsBit = 1U << 11;
inline constexpr unsigned OneSixEightTenHundred = (1U << 1) | (1U << 6) | (1U << 8) | TensBit | HundredsBit;
inline constexpr unsigned OneEightTen = (1U << 1) | (1U << 8) | TensBit;

// After a doubled word (a small っ) an h sound becomes p: いっぽん, ひゃっぴき, じゅっぷん [NHK辞典]; k, s and t
// stay (いっこ, いっさつ, いっちょう).
inline constexpr std::array<FamilyRules, 7> Families = {{
    {SoundFamily::NoChange, 0, Voice::Kept, Voice::Kept, Voice::Kept, false, "no change of sound"},
    {SoundFamily::Native, 0, Voice::Kept, Voice::Kept, Voice::Kept, false, "native counts, each a word of its own"},
    {SoundFamily::VoicedOrP, OneSixEightTenHundred, Voice::Voiced, Voice::Kept, Voice::Voiced, false,
     "h becomes p after 1, 6, 8, 10, 100 (doubled) and b after 3 and the thousands"},
    {SoundFamily::PAfterN, OneSixEightTenHundred, Voice::P, Voice::P, Voice::P, false,
     "h becomes p after 1, 6, 8, 10, 100 (doubled) and after every ん"},
    {SoundFamily::Doubled, OneSixEightTenHundred, Voice::Kept, Voice::Kept, Voice::Kept, false,
     "1, 6, 8, 10, 100 double the first sound"},
    {SoundFamily::DoubledVoicedAfterN, OneSixEightTenHundred, Voice::Voiced, Voice::Kept, Voice::Kept, true,
     "1, 6, 8, 10, 100 double the first sound; k becomes g after 3 (k also heard)"},
    {SoundFamily::DoubledOneEightTen, OneEightTen, Voice::Kept, Voice::Kept, Voice::Kept, false,
     "1, 8, 10 double the first sound"},
}};

constexpr const FamilyRules& RulesOf(SoundFamily family) { return Families[static_cast<std::size_t>(family)]; }

// A word a follower lists for itself, where the family's rules do not say it all. Either a whole count (`whole`:
// 1人 ひとり, whatever else the count would give) or the count's last word with the follower (any count whose last
// word is `count`: 4 for 4, 14, 104 ...; 1000 for a group of exactly 1000). Its forms include the follower
// ("よ-じ"); `adds` means the forms are accepted beside what the rules give, which stays the standard.
struct Special {
  int count;
  bool whole;
  bool adds;
  Forms kana;
  std::string_view kanji;  // "" for the count's kanji then the follower's
  Change change;
  std::string_view plain;   // the form with the change undone; "" for the count read plainly then the follower
  std::string_view source;  // where the form comes from
};

// A count with a word of its own.
constexpr Special Whole(int count, Forms kana, std::string_view kanji, std::string_view source) {
  return {count, true, false, kana, kanji, Change::SpecialWord, {}, source};
}
// A last word read another way before this follower.
constexpr Special Ending(int lastWord, Forms kana, std::string_view source) {
  return {lastWord, false, false, kana, {}, Change::CounterForm, {}, source};
}
// A form accepted beside what the rules give for a last word, or for a whole count.
constexpr Special AlsoAccepted(int lastWord, std::string_view form, std::string_view source) {
  return {lastWord, false, true, {form}, {}, Change::NoChange, {}, source};
}
constexpr Special AlsoAcceptedWhole(int count, std::string_view form, std::string_view source) {
  return {count, true, true, {form}, {}, Change::NoChange, {}, source};
}

// What follows a count's last word: a group unit (万), 円, a unit of time or date, or a counter. A counter is one
// such row: its text and kana, what it counts, its family, the largest count, and its own words.
struct Follower {
  std::string_view text;  // as typed and as kanji write it ("本")
  std::string_view kana;  // its plain sound ("ほん")
  std::string_view counts;
  SoundFamily family;
  int most;
  std::span<const Special> special = {};
};

// --- 万, 億, 兆 and 円 ---

// A group of exactly 1000 before 万, 億 or 兆 says its one, doubled, and writes 一千 [NHK辞典][窪薗]; a longer group
// keeps せん (1100万 せんひゃくまん), and so does 1000 with no unit. せんまん, せんおく and せんちょう, common in
// speech, are as right to the judge of a said reading (千万 せんまん is a word of the dictionaries [大辞林]); the
// reading shows いっせんまん alone.
inline constexpr Special ManSpecial[] = {
    {1000, false, false, {"いっ-せん-まん"}, "一千万", Change::Gemination, "いち-せん-まん", "NHK辞典, 窪薗"}};
inline constexpr Special OkuSpecial[] = {
    {1000, false, false, {"いっ-せん-おく"}, "一千億", Change::Gemination, "いち-せん-おく", "NHK辞典, 窪薗"}};
inline constexpr Special ChouSpecial[] = {
    {1000, false, false, {"いっ-せん-ちょう"}, "一千兆", Change::Gemination, "いち-せん-ちょう", "NHK辞典, 窪薗"}};

// The units of the groups left of the last, by position - 1. Before 兆, 1, 8 and 10 double (いっちょう,
// はっちょう, じゅっちょう, じっちょう accepted [常用]); 100 and 6 keep their sound (ひゃくちょう, ろくちょう)
// [NHK辞典]. 万 and 億 change nothing.
inline constexpr std::array<Follower, 3> GroupUnits = {{
    {"万", "まん", "ten thousands", SoundFamily::NoChange, 9999, ManSpecial},
    {"億", "おく", "hundred millions", SoundFamily::NoChange, 9999, OkuSpecial},
    {"兆", "ちょう", "trillions", SoundFamily::DoubledOneEightTen, 9999, ChouSpecial},
}};

}  // namespace reading
