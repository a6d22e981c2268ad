// The counters: one row each, in the order the drill offers them. Data only; the walk of reading/Engine.cpp reads a
// count with a row, and reading/Reading.h's CounterList() shows the rows to the rest of the program.
//
// A row: the counter as typed, its kana, what it counts, its family of sound changes (reading/Words.h: Families),
// the largest count, and the words it lists for itself, each with its source (the tags of reading/Words.h):
//
//   Whole(count, {standard, accepted...}, kanji, source)   a count with a word of its own (ひとり)
//   Ending(lastWord, {standard, accepted...}, source)       a last word read another way (よにん for 4, 14, ...)
//   AlsoAccepted(lastWord, form, source)                     a form accepted beside the rules' one (ろくはい)
//   AlsoAcceptedWhole(count, form, source)                   the same for one whole count
//
// A form is kana with '-' between the count's last word and the counter, as the romaji hyphenates it.
//
// Every 7 not listed is なな and every 9 きゅう, as NHK reads them before these counters [NHK手帳]. じっ is accepted
// beside じゅっ wherever 10 doubles (じっぽん, じっこ, じっさい) [常用]: the family's rules give it.
#pragma once

#include <array>

#include "reading/Words.h"

namespace reading {

inline constexpr Special TsuWords[] = {
    Whole(1, {"ひとつ"}, "一つ", "NHK辞典"),   Whole(2, {"ふたつ"}, "二つ", "NHK辞典"),
    Whole(3, {"みっつ"}, "三つ", "NHK辞典"),   Whole(4, {"よっつ"}, "四つ", "NHK辞典"),
    Whole(5, {"いつつ"}, "五つ", "NHK辞典"),   Whole(6, {"むっつ"}, "六つ", "NHK辞典"),
    Whole(7, {"ななつ"}, "七つ", "NHK辞典"),   Whole(8, {"やっつ"}, "八つ", "NHK辞典"),
    Whole(9, {"ここのつ"}, "九つ", "NHK辞典"), Whole(10, {"とお"}, "十", "NHK辞典"),
};

// ひとり and ふたり for 1 and 2 people alone (11 is じゅういちにん); 4 よにん; 7 しちにん, ななにん allowed
// [NHK手帳: シチ人][NHK辞典: ナナニン allowed].
inline constexpr Special NinWords[] = {
    Whole(1, {"ひとり"}, "一人", "NHK辞典"),
    Whole(2, {"ふたり"}, "二人", "NHK辞典"),
    Ending(4, {"よ-にん"}, "NHK辞典"),
    Ending(7, {"しち-にん", "なな-にん"}, "NHK手帳, NHK辞典"),
};

// 杯: ろくはい beside ろっぱい, しちはい beside ななはい [NHK辞典 gives both forms].
inline constexpr Special HaiWords[] = {
    AlsoAccepted(6, "ろく-はい", "NHK辞典"),
    AlsoAccepted(7, "しち-はい", "NHK辞典"),
};

// 枚 and 台: ナナ(シチ) [NHK手帳].
inline constexpr Special MaiWords[] = {AlsoAccepted(7, "しち-まい", "NHK手帳")};
inline constexpr Special DaiWords[] = {AlsoAccepted(7, "しち-だい", "NHK手帳")};

// 8回 reads ハチカイ with ハッカイ allowed [NHK辞典]; はっかい, the form the textbooks teach, stays the standard one
// here and both are right. 8階 is taken to read as 8回 does. 3階 さんがい, さんかい heard from over four in ten
// people [世論] and noted 「さんかい」とも by the dictionaries: the family accepts the unvoiced form.
inline constexpr Special KaiWords[] = {AlsoAccepted(8, "はち-かい", "NHK辞典")};

// はたち for 20 years of age alone (120 is ひゃくにじゅっさい), the number read as every other age accepted.
inline constexpr Special SaiWords[] = {
    Whole(20, {"はたち", "に-じゅっ-さい", "に-じっ-さい"}, "二十歳", "NHK辞典, 常用"),
};

// 4 reads よ before 円, wherever the 4 ends the amount (よえん, じゅうよえん, ひゃくよえん; 40 is よんじゅうえん)
// [NHK辞典]. Prices use this row too.
inline constexpr Special EnWords[] = {Ending(4, {"よ-えん"}, "NHK辞典")};

inline constexpr std::array<Follower, 13> Counters = {{
    {"つ", "つ", "things in general (native counts)", SoundFamily::Native, 10, TsuWords},
    {"人", "にん", "people", SoundFamily::NoChange, 9999, NinWords},
    {"本", "ほん", "long, thin things", SoundFamily::VoicedOrP, 9999},
    {"杯", "はい", "cupfuls, glasses, bowls", SoundFamily::VoicedOrP, 9999, HaiWords},
    {"匹", "ひき", "small animals", SoundFamily::VoicedOrP, 9999},
    {"個", "こ", "small objects", SoundFamily::Doubled, 9999},
    {"枚", "まい", "flat things", SoundFamily::NoChange, 9999, MaiWords},
    {"冊", "さつ", "books", SoundFamily::DoubledOneEightTen, 9999},
    {"台", "だい", "machines and vehicles", SoundFamily::NoChange, 9999, DaiWords},
    {"回", "かい", "times, occurrences", SoundFamily::Doubled, 9999, KaiWords},
    {"階", "かい", "floors of a building", SoundFamily::DoubledVoicedAfterN, 9999, KaiWords},
    {"歳", "さい", "years of age", SoundFamily::DoubledOneEightTen, 9999, SaiWords},
    {"円", "えん", "yen", SoundFamily::NoChange, 9999, EnWords},
}};

// The 円 of a price, the same row as the counter's.
inline constexpr const Follower& Yen = Counters[12];

}  // namespace reading
