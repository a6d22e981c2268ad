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
// A form is kana with '-' between the count's last word and the counter, as the romaji hyphenates it. A counter of
// two kanji or of kana and kanji is one word after that hyphen (に-じかん, いっ-かげつ, ひと-はこ).
//
// The families, as the rows below use them:
//   None                 枚 台 人 円 秒 度 倍 番 番目 名 部 話 輪 例 錠 語 問 年 時間 人前 畳 羽 袋 位 行 字: no
//                        change of sound; 4, 7 and 9 listed where a counter reads them another way (よにん, よねん,
//                        よじかん, くじかん, よじょう, よじ).
//   Native               つ, 日, 日間: the native counts (ひとつ ... とお; ふつか ... とおか, はつか, and よっか for
//                        every count ending in 4), listed as words of their own.
//   VoicedOrP            本 杯 匹 票: p after the doubled 1, 6, 8, 10, 100; b after さん and the thousands.
//   PAfterN              泊 発 歩 分間 品: p after the doubled 1, 6, 8, 10, 100 and after every ん (さんぱく, よんぱく,
//                        せんぱく); 品 lists its よんひん.
//   Doubled              個 回 課 件 曲 缶 巻 か月 か所 校 機 級 軒 箱: 1, 6, 8, 10, 100 double the first sound (an h
//                        becomes p: ろっぱこ); 軒 lists its さんげん.
//   DoubledVoicedAfterN  階: as Doubled, g after さん (さんがい, さんかい accepted).
//   DoubledOneEightTen   冊 歳 足 頭 着 通 点 週間 社 席 隻 周 食 対 棟 滴: 1, 8, 10 double the first sound; 6 and 100
//                        keep theirs (ろくさつ, ひゃくさつ); 足 lists its さんぞく.
//
// Across every counter:
//   - Every 7 not listed is なな and every 9 きゅう, as NHK reads them before these counters [NHK手帳].
//   - じゅっ is the standard form of a doubled 10 and じっ is accepted beside it wherever 10 doubles (じっぽん, じっこ,
//     じっさい): the family's rules give it. 十 reads ジッ with the note 「ジュッ」とも [常用]; NHK keeps ジッ as its
//     broadcast reading and allows ジュッ beside it [NHK手帳]. The drill takes じゅっ as the standard form because
//     the textbooks teach it [Genki][みんな] and three in four people say it [世論, 2003], and accepts NHK's じっ.
//   - 8 before a doubled sound is はっ. For 本, 杯, 匹, 個, 回 and 階, which NHK's dictionary gives with ハチ beside
//     ハッ, はち and the plain counter are accepted too (はちほん, はちこ, はちかい) [NHK辞典]; the textbooks teach
//     はっ alone [Genki][みんな], so it stays the standard form. Other counters accept はっ only.
//   - 9人 is きゅうにん only: the textbooks teach it alone [Genki][みんな] and NHK reads キューニン [NHK手帳]; くにん,
//     an older reading, is not accepted.
//   - The largest count is 9999 unless the thing counted stops sooner: 課 99 (a textbook's lessons), 泊 99 (nights
//     of a stay), か月 999 (longer is said in years), 級 30 (go, shogi and abacus grades run from 15 to 30 級 down
//     to 1), つ 10 (the native counts end at とお). 畳 reads to 9999: a hall of a thousand mats is 千畳敷.
//     Counts of 1万 and more (1万歩, 1万人) are not read yet: after 万 a counter changes its sound as after the
//     thousands (いちまんぼん), which the walk does not do after a silent group.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "reading/DateTable.h"
#include "reading/Words.h"

namespace reading {

inline constexpr Special TsuWords[] = {
    Whole(1, {"ひとつ"}, "一つ", "NHK辞典"),   Whole(2, {"ふたつ"}, "二つ", "NHK辞典"),
    Whole(3, {"みっつ"}, "三つ", "NHK辞典"),   Whole(4, {"よっつ"}, "四つ", "NHK辞典"),
    Whole(5, {"いつつ"}, "五つ", "NHK辞典"),   Whole(6, {"むっつ"}, "六つ", "NHK辞典"),
    Whole(7, {"ななつ"}, "七つ", "NHK辞典"),   Whole(8, {"やっつ"}, "八つ", "NHK辞典"),
    Whole(9, {"ここのつ"}, "九つ", "NHK辞典"), Whole(10, {"とお"}, "十", "NHK辞典"),
};

// ひとり and ふたり for 1 and 2 people alone (11 is じゅういちにん) [常用: 付表]; 4 よにん; 7 しちにん, ななにん
// allowed [NHK手帳: シチ人][NHK辞典: ナナニン allowed]. 9 きゅうにん only (above).
inline constexpr Special NinWords[] = {
    Whole(1, {"ひとり"}, "一人", "NHK辞典, 常用"),
    Whole(2, {"ふたり"}, "二人", "NHK辞典, 常用"),
    Ending(4, {"よ-にん"}, "NHK辞典"),
    Ending(7, {"しち-にん", "なな-にん"}, "NHK手帳, NHK辞典"),
};

// 本, 匹, 個: はち with the plain counter beside はっ (above).
inline constexpr Special HonWords[] = {AlsoAccepted(8, "はち-ほん", "NHK辞典")};
inline constexpr Special HikiWords[] = {AlsoAccepted(8, "はち-ひき", "NHK辞典")};
inline constexpr Special KoWords[] = {AlsoAccepted(8, "はち-こ", "NHK辞典")};

// 杯: ろくはい beside ろっぱい, しちはい beside ななはい, as the dictionaries' older forms [NHK辞典, as quoted: the
// entry was not seen here]; rarer today, but a learner who says them is not wrong. はちはい beside はっぱい (above).
inline constexpr Special HaiWords[] = {
    AlsoAccepted(6, "ろく-はい", "NHK辞典"),
    AlsoAccepted(7, "しち-はい", "NHK辞典"),
    AlsoAccepted(8, "はち-はい", "NHK辞典"),
};

// 枚 and 台: ナナ(シチ) [NHK手帳].
inline constexpr Special MaiWords[] = {AlsoAccepted(7, "しち-まい", "NHK手帳")};
inline constexpr Special DaiWords[] = {AlsoAccepted(7, "しち-だい", "NHK手帳")};

// 8回 reads ハチカイ with ハッカイ allowed [NHK辞典]; はっかい, the form the textbooks teach, stays the standard one
// here and both are right. 8階 is taken to read as 8回 does. 3階 さんがい [NHK辞典], さんかい heard from over four in
// ten people [世論] and noted 「さんかい」とも by the dictionaries [大辞林][明鏡]: the family accepts the unvoiced
// form. The voicing is fixed in 三階 (and 何階) alone, so after the thousands 階 keeps its かい (せんかい,
// さんぜんかい): the family voices after さん only.
inline constexpr Special KaiWords[] = {AlsoAccepted(8, "はち-かい", "NHK辞典")};

// はたち for 20 years of age alone (120 is ひゃくにじゅっさい) [常用: 付表], the number read as every other age
// accepted.
inline constexpr Special SaiWords[] = {
    Whole(20, {"はたち", "に-じゅっ-さい", "に-じっ-さい"}, "二十歳", "NHK辞典, 常用"),
};

// 4 reads よ before 円, wherever the 4 ends the amount (よえん, じゅうよえん, ひゃくよえん; 40 is よんじゅうえん)
// [NHK辞典]. Prices use this row too.
inline constexpr Special EnWords[] = {Ending(4, {"よ-えん"}, "NHK辞典")};

// 年: よねん for 4 and きゅうねん for 9 [Genki][みんな][NHK手帳]; しちねん allowed beside ななねん [NHK手帳:
// ナナ(シチ)].
inline constexpr Special NenWords[] = {
    Ending(4, {"よ-ねん"}, "Genki, みんな, NHK手帳"),
    AlsoAccepted(7, "しち-ねん", "NHK手帳"),
};

// 時間: 4, 7 and 9 as the hours read them (reading/TimeTable.h): よじかん, くじかん [Genki][みんな], しちじかん with
// ななじかん allowed.
inline constexpr Special JikanWords[] = {
    Ending(4, {"よ-じかん"}, "Genki, みんな"),
    Ending(7, {"しち-じかん", "なな-じかん"}, "NHK手帳, 放送"),
    Ending(9, {"く-じかん"}, "Genki, みんな"),
};

// 人前: 4 and 7 as 人 reads them [類推]. 1 is いちにんまえ, the serving, with ひとりまえ beside it (「ひとりまえ」とも)
// [大辞林].
inline constexpr Special NinmaeWords[] = {
    Ending(4, {"よ-にんまえ"}, "類推"),
    Ending(7, {"しち-にんまえ", "なな-にんまえ"}, "類推"),
    AlsoAcceptedWhole(1, "ひとり-まえ", "大辞林"),
};

// 畳: よじょう for 4 (四畳半 よじょうはん) [大辞林], よんじょう accepted [類推].
inline constexpr Special JouWords[] = {Ending(4, {"よ-じょう", "よん-じょう"}, "大辞林, 類推")};

// 羽: わ after every count, the older ば and ぱ accepted where NHK lists them: さんば, ろっぱ, はっぱ, じゅっぱ and
// じっぱ [NHK手帳]; ひゃっぱ and せんば beside them as the forms test answers and announcers use (千羽鶴 せんばづる)
// [飯田]. Not after a longer tens or another hundreds or thousands (にじゅうわ, にひゃくわ, にせんわ only), where they
// are rarer still [類推].
inline constexpr Special WaWords[] = {
    AlsoAccepted(3, "さん-ば", "NHK手帳"),
    AlsoAccepted(6, "ろっ-ぱ", "NHK手帳"),
    AlsoAccepted(8, "はっ-ぱ", "NHK手帳"),
    {10, false, true, {"じゅっ-ぱ", "じっ-ぱ"}, {}, Change::NoChange, {}, "NHK手帳, 常用"},
    AlsoAccepted(100, "ひゃっ-ぱ", "飯田"),
    AlsoAccepted(1000, "せん-ば", "飯田"),
};

// 軒: さんげん for 3 [大辞林][明鏡][NHK辞典], さんけん heard beside it as さんかい is beside さんがい [会話]; after the
// thousands the family's けん (せんけん) [類推]. はちけん beside はっけん [NHK手帳].
inline constexpr Special GenWords[] = {
    Ending(3, {"さん-げん", "さん-けん"}, "大辞林, 明鏡, NHK辞典; さんけん: 会話"),
    AlsoAccepted(8, "はち-けん", "NHK手帳"),
};

// 足: さんぞく for 3 [大辞林][明鏡][NHK辞典], さんそく heard beside it as さんかい is beside さんがい [会話]; after the
// thousands the family's そく (せんそく) [類推].
inline constexpr Special SokuWords[] = {Ending(3, {"さん-ぞく", "さん-そく"}, "大辞林, 明鏡, NHK辞典; さんそく: 会話")};

// はち and the plain counter beside はっ where NHK's handbook allows it: 件, か所, か月, 校, 週間 and the h counters
// 泊, 発, 歩, 票 [NHK手帳]. 冊, 歳, 着 and 点 keep はっ alone.
inline constexpr Special KenWords[] = {AlsoAccepted(8, "はち-けん", "NHK手帳")};
inline constexpr Special KashoWords[] = {AlsoAccepted(8, "はち-かしょ", "NHK手帳")};
inline constexpr Special KagetsuWords[] = {AlsoAccepted(8, "はち-かげつ", "NHK手帳")};
inline constexpr Special KouWords[] = {AlsoAccepted(8, "はち-こう", "NHK手帳")};
inline constexpr Special ShuukanWords[] = {AlsoAccepted(8, "はち-しゅうかん", "NHK手帳")};
inline constexpr Special HyouWords[] = {AlsoAccepted(8, "はち-ひょう", "NHK手帳")};

// 泊, 発, 歩: p after every ん as 分 (さんぱく [大辞林]); after よん the h is heard too (よんはく) [類推].
inline constexpr Special HakuWords[] = {AlsoAccepted(4, "よん-はく", "類推"), AlsoAccepted(8, "はち-はく", "NHK手帳")};
inline constexpr Special HatsuWords[] = {AlsoAccepted(4, "よん-はつ", "類推"), AlsoAccepted(8, "はち-はつ", "NHK手帳")};
inline constexpr Special HoWords[] = {AlsoAccepted(4, "よん-ほ", "類推"), AlsoAccepted(8, "はち-ほ", "NHK手帳")};

// 分間: the minutes of the clock with かん (reading/TimeTable.h): はちふんかん beside はっぷんかん, and 7 alone
// しちふんかん beside ななふんかん, as the clock takes them.
inline constexpr Special FunkanWords[] = {
    AlsoAccepted(8, "はち-ふんかん", "会話"),
    AlsoAcceptedWhole(7, "しち-ふんかん", "会話"),
};

// 日 as a length of days: the native words of the calendar's days 2 to 10 and 20, the よっか of 4 as the ending of
// every count ending in 4 (reading/DateTable.h: NativeDays, the words held once); every other count is the number with
// にち, 7 read しち and 9 read く as in the dates. 1 is いちにち, the length (ついたち is the date only).
inline constexpr auto NichiWords = NativeDayWords<2, false>(DayTexts, std::array{
                                                                          Ending(7, {"しち-にち"}, "NHK手帳"),
                                                                          Ending(9, {"く-にち"}, "NHK手帳"),
                                                                      });

// 日間: 日 with かん after each native day (ふつかかん, 二日間).
inline constexpr NativeDayTexts NichikanTexts = NativeDaysWith("-かん", "間");
inline constexpr auto NichikanWords =
    NativeDayWords<2, false>(NichikanTexts, std::array{
                                                Ending(7, {"しち-にちかん"}, "NHK手帳"),
                                                Ending(9, {"く-にちかん"}, "NHK手帳"),
                                            });

// 箱 and 袋: ひと and ふた for 1 and 2 alone; from 3 the family's words (ろっぱこ, じゅっぱこ; さんふくろ) [類推].
// はこ is a native word, whose doubling is not firm: ろくはこ, はちはこ and じゅうはこ are heard as well [会話].
inline constexpr Special HakoWords[] = {
    Whole(1, {"ひと-はこ"}, "一箱", "類推"), Whole(2, {"ふた-はこ"}, "二箱", "類推"),
    AlsoAccepted(6, "ろく-はこ", "会話"),    AlsoAccepted(8, "はち-はこ", "会話"),
    AlsoAccepted(10, "じゅう-はこ", "会話"),
};
inline constexpr Special FukuroWords[] = {
    Whole(1, {"ひと-ふくろ"}, "一袋", "類推"),
    Whole(2, {"ふた-ふくろ"}, "二袋", "類推"),
};

// 字: 4 よじ as in 四字熟語 よじじゅくご [大辞林]; しちじ allowed beside ななじ [NHK手帳: ナナ(シチ), as quoted].
inline constexpr Special JiWords[] = {
    Ending(4, {"よ-じ"}, "大辞林"),
    AlsoAccepted(7, "しち-じ", "NHK手帳"),
};

// 品: p after the doubled 1, 6, 8, 10, 100 and after さん (いっぴん, さんぴん, ろっぴん, はっぴん, じゅっぴん), but よんひん
// keeps its h [大辞林: 一品 いっぴん, 三品 さんぴん]; after the thousands p as after さん (せんぴん) [類推].
inline constexpr Special HinWords[] = {{4, false, false, {"よん-ひん"}, {}, Change::NoChange, "よん-ひん", "大辞林"}};

inline constexpr std::array<Follower, 69> Counters = {{
    // Today's first thirteen, in their order.
    {"つ", "つ", "things in general (native counts)", SoundFamily::Native, 10, TsuWords},
    {"人", "にん", "people", SoundFamily::NoChange, 9999, NinWords},
    {"本", "ほん", "long, thin things: pens, bottles, trees", SoundFamily::VoicedOrP, 9999, HonWords},
    {"杯", "はい", "cupfuls, glasses, bowls", SoundFamily::VoicedOrP, 9999, HaiWords},
    {"匹", "ひき", "small animals: cats, dogs, fish, insects", SoundFamily::VoicedOrP, 9999, HikiWords},
    {"個", "こ", "small objects", SoundFamily::Doubled, 9999, KoWords},
    {"枚", "まい", "flat things: paper, plates, shirts", SoundFamily::NoChange, 9999, MaiWords},
    {"冊", "さつ", "books and notebooks", SoundFamily::DoubledOneEightTen, 9999},
    {"台", "だい", "machines and vehicles", SoundFamily::NoChange, 9999, DaiWords},
    {"回", "かい", "times, occurrences", SoundFamily::Doubled, 9999, KaiWords},
    {"階", "かい", "floors of a building", SoundFamily::DoubledVoicedAfterN, 9999, KaiWords},
    {"歳", "さい", "years of age", SoundFamily::DoubledOneEightTen, 9999, SaiWords},
    {"円", "えん", "yen", SoundFamily::NoChange, 9999, EnWords},
    // No change of sound.
    {"秒", "びょう", "seconds", SoundFamily::NoChange, 9999},
    {"度", "ど", "times; degrees", SoundFamily::NoChange, 9999},
    {"倍", "ばい", "times as much", SoundFamily::NoChange, 9999},
    {"番", "ばん", "numbers in an order: No. 1, No. 2", SoundFamily::NoChange, 9999},
    {"番目", "ばんめ", "places in an order: the first, the second", SoundFamily::NoChange, 9999},
    {"年", "ねん", "years", SoundFamily::NoChange, 9999, NenWords},
    {"時間", "じかん", "hours, as a length of time", SoundFamily::NoChange, 9999, JikanWords},
    {"人前", "にんまえ", "servings, portions of food", SoundFamily::NoChange, 9999, NinmaeWords},
    {"名", "めい", "people (formal: guests, staff)", SoundFamily::NoChange, 9999},
    {"部", "ぶ", "copies of a document; parts", SoundFamily::NoChange, 9999},
    {"話", "わ", "episodes, stories", SoundFamily::NoChange, 9999},
    {"輪", "りん", "flowers; wheels", SoundFamily::NoChange, 9999},
    {"例", "れい", "examples, cases", SoundFamily::NoChange, 9999},
    {"錠", "じょう", "tablets, pills", SoundFamily::NoChange, 9999},
    {"畳", "じょう", "tatami mats, the size of a room", SoundFamily::NoChange, 9999, JouWords},
    {"語", "ご", "words", SoundFamily::NoChange, 9999},
    {"問", "もん", "questions of a test", SoundFamily::NoChange, 9999},
    {"羽", "わ", "birds; rabbits", SoundFamily::NoChange, 9999, WaWords},
    {"袋", "ふくろ", "bags, sacks", SoundFamily::NoChange, 9999, FukuroWords},
    {"位", "い", "places in a ranking: 1st, 2nd", SoundFamily::NoChange, 9999},
    {"行", "ぎょう", "lines of text", SoundFamily::NoChange, 9999},
    {"字", "じ", "characters, letters", SoundFamily::NoChange, 9999, JiWords},
    // k and h doubled after 1, 6, 8, 10, 100.
    {"課", "か", "lessons of a textbook", SoundFamily::Doubled, 99},
    {"件", "けん", "cases, matters, items of business", SoundFamily::Doubled, 9999, KenWords},
    {"曲", "きょく", "pieces of music, songs", SoundFamily::Doubled, 9999},
    {"缶", "かん", "cans", SoundFamily::Doubled, 9999},
    {"巻", "かん", "volumes of a series", SoundFamily::Doubled, 9999},
    {"か月", "かげつ", "months, as a length of time", SoundFamily::Doubled, 999, KagetsuWords},
    {"か所", "かしょ", "places, spots", SoundFamily::Doubled, 9999, KashoWords},
    {"校", "こう", "schools", SoundFamily::Doubled, 9999, KouWords},
    {"機", "き", "aircraft", SoundFamily::Doubled, 9999},
    {"級", "きゅう", "grades of a test, of go, shogi or the abacus", SoundFamily::Doubled, 30},
    {"軒", "けん", "houses, shops, buildings", SoundFamily::Doubled, 9999, GenWords},
    {"箱", "はこ", "boxes, packs", SoundFamily::Doubled, 9999, HakoWords},
    // s, t doubled after 1, 8, 10.
    {"足", "そく", "pairs of shoes or socks", SoundFamily::DoubledOneEightTen, 9999, SokuWords},
    {"頭", "とう", "large animals: horses, cows, elephants", SoundFamily::DoubledOneEightTen, 9999},
    {"着", "ちゃく", "clothes: suits, dresses; places in a race", SoundFamily::DoubledOneEightTen, 9999},
    {"通", "つう", "letters, e-mails", SoundFamily::DoubledOneEightTen, 9999},
    {"点", "てん", "points, marks; items", SoundFamily::DoubledOneEightTen, 9999},
    {"週間", "しゅうかん", "weeks, as a length of time", SoundFamily::DoubledOneEightTen, 9999, ShuukanWords},
    {"社", "しゃ", "companies", SoundFamily::DoubledOneEightTen, 9999},
    {"席", "せき", "seats", SoundFamily::DoubledOneEightTen, 9999},
    {"隻", "せき", "ships", SoundFamily::DoubledOneEightTen, 9999},
    {"周", "しゅう", "laps, rounds", SoundFamily::DoubledOneEightTen, 9999},
    {"食", "しょく", "meals", SoundFamily::DoubledOneEightTen, 9999},
    {"対", "つい", "pairs of things that belong together", SoundFamily::DoubledOneEightTen, 9999},
    {"棟", "とう", "buildings: blocks of flats, wards", SoundFamily::DoubledOneEightTen, 9999},
    {"滴", "てき", "drops", SoundFamily::DoubledOneEightTen, 9999},
    // h: b or p after ん.
    {"票", "ひょう", "votes", SoundFamily::VoicedOrP, 9999, HyouWords},
    {"泊", "はく", "nights of a stay", SoundFamily::PAfterN, 99, HakuWords},
    {"発", "はつ", "shots, bullets, fireworks", SoundFamily::PAfterN, 9999, HatsuWords},
    {"歩", "ほ", "steps", SoundFamily::PAfterN, 9999, HoWords},
    {"分間", "ふんかん", "minutes, as a length of time", SoundFamily::PAfterN, 9999, FunkanWords},
    {"品", "ひん", "dishes of a meal; items", SoundFamily::PAfterN, 9999, HinWords},
    // Native counts.
    {"日", "にち", "days, as a length of time", SoundFamily::Native, 9999, NichiWords},
    {"日間", "にちかん", "days, as a length of time", SoundFamily::Native, 9999, NichikanWords},
}};

// Other spellings of a counter as people type them, each read as the row it names (and written in kanji as that row
// is): the small or large ヶ, カ or ケ, and the kanji 箇, for the か of か所 and か月 [明鏡][大辞林].
inline constexpr std::pair<std::string_view, std::string_view> CounterSpellings[] = {
    {"ヶ所", "か所"}, {"ケ所", "か所"}, {"カ所", "か所"}, {"箇所", "か所"}, {"ヵ所", "か所"},
    {"ヶ月", "か月"}, {"ケ月", "か月"}, {"カ月", "か月"}, {"箇月", "か月"}, {"ヵ月", "か月"},
};

// The 円 of a price, the same row as the counter's.
inline constexpr const Follower& Yen = Counters[12];
static_assert(Yen.text == "円");

}  // namespace reading
