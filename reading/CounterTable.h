// The words of the counters: each counter after the last word of a count (つ: 1 to 10; the others up to the count
// they are read for, at most 9999), in romaji and hiragana, with the forms accepted beside the standard ones, what the
// counter counts and its families of sound changes. Data only; reading/CounterReading.cpp reads a count with it.
//
// The families (Family in reading/UnitWords.h; a counter can be in more than one):
//
//   - NoChange: the count's words as they are before the counter (枚 台 秒 度 倍 番 番目 名 部 話 輪 例
//     錠 語 問, and 円 年 時間 人前 畳 with their 4 and 9 below): いちまい, ろくまい, はちまい,
//     じゅうまい, ひゃくまい, せんまい.
//   - SmallTsu: a small tsu doubles the counter's first sound after 1, 8 and 10 (いっさつ, はっさつ,
//     じゅっさつ); before k and h after 6 and 100 too (ろっこ, ひゃっこ, ろっぽん, ひゃっぽん),
//     while before s, sh, t, ch and ts 6 and 100 keep their words (ろくさつ, ひゃくさつ, ろくとう). An h
//     becomes p after the small tsu (いっぽん, いっぱく).
//   - AfterN: the counter's first sound changes after the ん of 3 and of the thousands: voiced in 本 杯 匹 票
//     (さんぼん, せんぼん, さんぜんぼん), 軒 (さんげん), 足 (さんぞく), 階 (さんがい, 3 only) and
//     羽's older form (さんば); made p in 泊 発 歩 分間 (さんぱく, さんぽ, さんぷんかん, よんぷんかん).
//     After よん an h stays h (よんほん), except in 分間, read as the minutes are.
//   - Native: the native counts: ひとつ … とお (つ, 1 to 10 only); ひとり, ふたり (人); the days
//     as a length of time, ふつか … とおか, はつか and every よっか (日, 日間); ひとはこ, ふたはこ
//     (箱) and ひとふくろ, ふたふくろ (袋), the counts above 2 read with the Sino-Japanese words.
//   - Special: words no rule makes: はたち (20歳), よにん, よえん, よねん, よじかん, よにんまえ,
//     よじょう for 4; くじかん for 9; しちにん, しちじかん, しちにんまえ for 7.
//
// A word of its own (ひとり, はたち, ふつか, ひとはこ) stands for the whole count only: as the last
// word of a longer count the rule reads it (じゅういちにん, ひゃくにじゅっさい, じゅういちにち,
// じゅういっぱこ).
//
// The sources, named in the notes beside each counter where a reading is not the family's rule:
//
//   - NHK: NHKことばのハンドブック (its list of numbers with counters) and NHK日本語発音アクセント新辞典
//     (2016, its table of numbers with counters).
//   - 常用漢字表 (2010): the jōyō kanji table and its appendix of special readings (付表: 一人 ひとり,
//     二人 ふたり, 二十・二十歳 はたち, 二十日 はつか).
//   - 大辞林 and 明鏡国語辞典: the dictionaries' entries for a counter and its numbered forms.
//   - Genki and みんなの日本語: the counters as the textbooks teach them.
//
// Across every counter:
//
//   - じゅっ is the standard form of 10 before a doubled sound and じっ is accepted beside it
//     (じゅっぽん, じっぽん). The 2010 jōyō kanji table gives 十 the reading ジッ with the note
//     「ジュッ」とも; NHK keeps ジッ as its broadcast reading and allows ジュッ beside it. The drill takes
//     じゅっ as standard because the textbooks teach it and most people say it (the Agency for
//     Cultural Affairs' survey, 国語に関する世論調査 2003: three in four said ジュッピキ for 10匹), and
//     accepts じっ everywhere as NHK's own form.
//   - 7 is なな and 9 is きゅう unless a counter's note says otherwise, as NHK reads them before these
//     counters; where NHK's list gives ナナ(シチ), しち is accepted (枚, 台, 年, 杯).
//   - 8 before a doubled sound is はっ. For 本, 杯, 匹, 個, 回 and 階, the counters NHK's dictionary
//     gives with ハチ beside ハッ, はち with the plain counter is accepted too (はちほん, はちこ,
//     はちかい); the textbooks teach はっ alone, so it stays the standard form.
//   - 9 is きゅう before 人: the textbooks teach きゅうにん alone and NHK reads キューニン; くにん, an
//     older reading, is not accepted.
//   - The largest count is 9999 unless the thing counted stops sooner: 課 99 (a textbook's lessons),
//     泊 99 (nights of a stay), 畳 999 (a room's mats), か月 999 (longer is said in years), 級 10 (a
//     test's grades run 10 to 1), つ 10 (the native counts end at とお).
#pragma once

#include <array>

#include "reading/UnitWords.h"

namespace reading_units {

// No words for the rules: every count of つ is a word of its own. (The nine words are
// spelled out: GCC 12 cannot read the default members of a Word in a constant expression
// when the whole array of them is left to its default.)
inline constexpr UnitWords NoUnitWords = {
    .units = {{{}, {}, {}, {}, {}, {}, {}, {}, {}}}, .ten = {}, .hundred = {}, .thousand = {}};

// --- つ (つ): things in general, in the native counts ---

inline constexpr WholeCount WholeTsu[] = {
    {1, {"hitotsu"}, {"ひとつ"}, {"一つ"}},     {2, {"futatsu"}, {"ふたつ"}, {"二つ"}},
    {3, {"mittsu"}, {"みっつ"}, {"三つ"}},      {4, {"yottsu"}, {"よっつ"}, {"四つ"}},
    {5, {"itsutsu"}, {"いつつ"}, {"五つ"}},     {6, {"muttsu"}, {"むっつ"}, {"六つ"}},
    {7, {"nanatsu"}, {"ななつ"}, {"七つ"}},     {8, {"yattsu"}, {"やっつ"}, {"八つ"}},
    {9, {"kokonotsu"}, {"ここのつ"}, {"九つ"}}, {10, {"too"}, {"とお"}, {"十"}},
};

inline constexpr Unit Tsu = {
    .text = "つ",
    .most = 10,
    .romaji = NoUnitWords,
    .hiragana = NoUnitWords,
    .kanji = {"つ"},
    .whole = WholeTsu,
    .kana = "つ",
    .counts = "things in general, in the native counts",
    .families = Family::Native,
};

// --- 人 (にん): people ---
// ひとり, ふたり for 1 and 2 alone (常用漢字表 2010, 付表); よにん; しちにん with ななにん accepted (NHK's
// list reads シチ人, its 2016 dictionary allows ナナニン); きゅうにん only (Genki, みんなの日本語; NHK).

inline constexpr WholeCount WholeNin[] = {
    {1, {"hitori"}, {"ひとり"}, {"一人"}},
    {2, {"futari"}, {"ふたり"}, {"二人"}},
};

inline constexpr Unit Nin = {
    .text = "人",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-nin"},
                       {"ni-nin"},
                       {"san-nin"},
                       {"yo-nin"},
                       {"go-nin"},
                       {"roku-nin"},
                       {"shichi-nin", "nana-nin"},
                       {"hachi-nin"},
                       {"kyuu-nin"}}},
            .ten = {"juu-nin"},
            .hundred = {"", {"-nin"}},
            .thousand = {"", {"-nin"}},
        },
    .hiragana =
        {
            .units = {{{"いちにん"},
                       {"ににん"},
                       {"さんにん"},
                       {"よにん"},
                       {"ごにん"},
                       {"ろくにん"},
                       {"しちにん", "ななにん"},
                       {"はちにん"},
                       {"きゅうにん"}}},
            .ten = {"じゅうにん"},
            .hundred = {"", {"にん"}},
            .thousand = {"", {"にん"}},
        },
    .kanji = {"人"},
    .whole = WholeNin,
    .kana = "にん",
    .counts = "people",
    .families = Family::Native | Family::Special,
};

// --- 本 (ほん): long, thin things: pens, bottles, trees ---
// はちほん accepted beside はっぽん (NHK's 2016 dictionary gives ハチ beside ハッ).

inline constexpr Unit Hon = {
    .text = "本",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-pon"},
                       {"ni-hon"},
                       {"san-bon"},
                       {"yon-hon"},
                       {"go-hon"},
                       {"rop-pon"},
                       {"nana-hon"},
                       {"hap-pon", "hachi-hon"},
                       {"kyuu-hon"}}},
            .ten = {"jup-pon", "jip-pon"},
            .hundred = {"ku", {"p-pon"}},
            .thousand = {"", {"-bon"}},
        },
    .hiragana =
        {
            .units = {{{"いっぽん"},
                       {"にほん"},
                       {"さんぼん"},
                       {"よんほん"},
                       {"ごほん"},
                       {"ろっぽん"},
                       {"ななほん"},
                       {"はっぽん", "はちほん"},
                       {"きゅうほん"}}},
            .ten = {"じゅっぽん", "じっぽん"},
            .hundred = {"く", {"っぽん"}},
            .thousand = {"", {"ぼん"}},
        },
    .kanji = {"本"},
    .whole = {},
    .kana = "ほん",
    .counts = "long, thin things: pens, bottles, trees",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 杯 (はい): cupfuls, glasses, bowls ---
// ろくはい and しちはい accepted beside ろっぱい and ななはい: NHK's dictionary gives both forms;
// rarer today, but a learner who says them is not wrong. はちはい accepted beside はっぱい (NHK).

inline constexpr Unit Hai = {
    .text = "杯",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-pai"},
                       {"ni-hai"},
                       {"san-bai"},
                       {"yon-hai"},
                       {"go-hai"},
                       {"rop-pai", "roku-hai"},
                       {"nana-hai", "shichi-hai"},
                       {"hap-pai", "hachi-hai"},
                       {"kyuu-hai"}}},
            .ten = {"jup-pai", "jip-pai"},
            .hundred = {"ku", {"p-pai"}},
            .thousand = {"", {"-bai"}},
        },
    .hiragana =
        {
            .units = {{{"いっぱい"},
                       {"にはい"},
                       {"さんばい"},
                       {"よんはい"},
                       {"ごはい"},
                       {"ろっぱい", "ろくはい"},
                       {"ななはい", "しちはい"},
                       {"はっぱい", "はちはい"},
                       {"きゅうはい"}}},
            .ten = {"じゅっぱい", "じっぱい"},
            .hundred = {"く", {"っぱい"}},
            .thousand = {"", {"ばい"}},
        },
    .kanji = {"杯"},
    .whole = {},
    .kana = "はい",
    .counts = "cupfuls, glasses, bowls",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 匹 (ひき): small animals: cats, dogs, fish, insects ---
// はちひき accepted beside はっぴき (NHK's 2016 dictionary).

inline constexpr Unit Hiki = {
    .text = "匹",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-piki"},
                       {"ni-hiki"},
                       {"san-biki"},
                       {"yon-hiki"},
                       {"go-hiki"},
                       {"rop-piki"},
                       {"nana-hiki"},
                       {"hap-piki", "hachi-hiki"},
                       {"kyuu-hiki"}}},
            .ten = {"jup-piki", "jip-piki"},
            .hundred = {"ku", {"p-piki"}},
            .thousand = {"", {"-biki"}},
        },
    .hiragana =
        {
            .units = {{{"いっぴき"},
                       {"にひき"},
                       {"さんびき"},
                       {"よんひき"},
                       {"ごひき"},
                       {"ろっぴき"},
                       {"ななひき"},
                       {"はっぴき", "はちひき"},
                       {"きゅうひき"}}},
            .ten = {"じゅっぴき", "じっぴき"},
            .hundred = {"く", {"っぴき"}},
            .thousand = {"", {"びき"}},
        },
    .kanji = {"匹"},
    .whole = {},
    .kana = "ひき",
    .counts = "small animals: cats, dogs, fish, insects",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 個 (こ): small, round or compact things ---
// はちこ accepted beside はっこ (NHK's 2016 dictionary).

inline constexpr Unit Ko = {
    .text = "個",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-ko"},
                       {"ni-ko"},
                       {"san-ko"},
                       {"yon-ko"},
                       {"go-ko"},
                       {"rok-ko"},
                       {"nana-ko"},
                       {"hak-ko", "hachi-ko"},
                       {"kyuu-ko"}}},
            .ten = {"juk-ko", "jik-ko"},
            .hundred = {"ku", {"k-ko"}},
            .thousand = {"", {"-ko"}},
        },
    .hiragana =
        {
            .units = {{{"いっこ"},
                       {"にこ"},
                       {"さんこ"},
                       {"よんこ"},
                       {"ごこ"},
                       {"ろっこ"},
                       {"ななこ"},
                       {"はっこ", "はちこ"},
                       {"きゅうこ"}}},
            .ten = {"じゅっこ", "じっこ"},
            .hundred = {"く", {"っこ"}},
            .thousand = {"", {"こ"}},
        },
    .kanji = {"個"},
    .whole = {},
    .kana = "こ",
    .counts = "small, round or compact things",
    .families = Family::SmallTsu,
};

// --- 枚 (まい): flat things: paper, plates, shirts ---
// しちまい accepted beside ななまい: NHK's list gives ナナ(シチ).

inline constexpr Unit Mai = {
    .text = "枚",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-mai"},
                       {"ni-mai"},
                       {"san-mai"},
                       {"yon-mai"},
                       {"go-mai"},
                       {"roku-mai"},
                       {"nana-mai", "shichi-mai"},
                       {"hachi-mai"},
                       {"kyuu-mai"}}},
            .ten = {"juu-mai"},
            .hundred = {"", {"-mai"}},
            .thousand = {"", {"-mai"}},
        },
    .hiragana =
        {
            .units = {{{"いちまい"},
                       {"にまい"},
                       {"さんまい"},
                       {"よんまい"},
                       {"ごまい"},
                       {"ろくまい"},
                       {"ななまい", "しちまい"},
                       {"はちまい"},
                       {"きゅうまい"}}},
            .ten = {"じゅうまい"},
            .hundred = {"", {"まい"}},
            .thousand = {"", {"まい"}},
        },
    .kanji = {"枚"},
    .whole = {},
    .kana = "まい",
    .counts = "flat things: paper, plates, shirts",
    .families = Family::NoChange,
};

// --- 冊 (さつ): books and notebooks ---

inline constexpr Unit Satsu = {
    .text = "冊",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-satsu"},
                       {"ni-satsu"},
                       {"san-satsu"},
                       {"yon-satsu"},
                       {"go-satsu"},
                       {"roku-satsu"},
                       {"nana-satsu"},
                       {"has-satsu"},
                       {"kyuu-satsu"}}},
            .ten = {"jus-satsu", "jis-satsu"},
            .hundred = {"", {"-satsu"}},
            .thousand = {"", {"-satsu"}},
        },
    .hiragana =
        {
            .units = {{{"いっさつ"},
                       {"にさつ"},
                       {"さんさつ"},
                       {"よんさつ"},
                       {"ごさつ"},
                       {"ろくさつ"},
                       {"ななさつ"},
                       {"はっさつ"},
                       {"きゅうさつ"}}},
            .ten = {"じゅっさつ", "じっさつ"},
            .hundred = {"", {"さつ"}},
            .thousand = {"", {"さつ"}},
        },
    .kanji = {"冊"},
    .whole = {},
    .kana = "さつ",
    .counts = "books and notebooks",
    .families = Family::SmallTsu,
};

// --- 台 (だい): machines and vehicles ---
// しちだい accepted beside ななだい: NHK's list gives ナナ(シチ).

inline constexpr Unit Dai = {
    .text = "台",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-dai"},
                       {"ni-dai"},
                       {"san-dai"},
                       {"yon-dai"},
                       {"go-dai"},
                       {"roku-dai"},
                       {"nana-dai", "shichi-dai"},
                       {"hachi-dai"},
                       {"kyuu-dai"}}},
            .ten = {"juu-dai"},
            .hundred = {"", {"-dai"}},
            .thousand = {"", {"-dai"}},
        },
    .hiragana =
        {
            .units = {{{"いちだい"},
                       {"にだい"},
                       {"さんだい"},
                       {"よんだい"},
                       {"ごだい"},
                       {"ろくだい"},
                       {"ななだい", "しちだい"},
                       {"はちだい"},
                       {"きゅうだい"}}},
            .ten = {"じゅうだい"},
            .hundred = {"", {"だい"}},
            .thousand = {"", {"だい"}},
        },
    .kanji = {"台"},
    .whole = {},
    .kana = "だい",
    .counts = "machines and vehicles",
    .families = Family::NoChange,
};

// --- 回 (かい): times, occurrences ---
// はちかい accepted beside はっかい: NHK's 2016 dictionary reads 8回 ハチカイ with ハッカイ allowed;
// はっかい, the textbooks' form, stays the standard one.

inline constexpr Unit Kai = {
    .text = "回",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kai"},
                       {"ni-kai"},
                       {"san-kai"},
                       {"yon-kai"},
                       {"go-kai"},
                       {"rok-kai"},
                       {"nana-kai"},
                       {"hak-kai", "hachi-kai"},
                       {"kyuu-kai"}}},
            .ten = {"juk-kai", "jik-kai"},
            .hundred = {"ku", {"k-kai"}},
            .thousand = {"", {"-kai"}},
        },
    .hiragana =
        {
            .units = {{{"いっかい"},
                       {"にかい"},
                       {"さんかい"},
                       {"よんかい"},
                       {"ごかい"},
                       {"ろっかい"},
                       {"ななかい"},
                       {"はっかい", "はちかい"},
                       {"きゅうかい"}}},
            .ten = {"じゅっかい", "じっかい"},
            .hundred = {"く", {"っかい"}},
            .thousand = {"", {"かい"}},
        },
    .kanji = {"回"},
    .whole = {},
    .kana = "かい",
    .counts = "times, occurrences",
    .families = Family::SmallTsu,
};

// --- 階 (かい): floors of a building ---
// さんがい, さんかい accepted: NHK reads さんがい; the Agency for Cultural Affairs' survey found over
// four in ten saying さんかい, and 大辞林 and 明鏡 note 「さんかい」とも. The voicing is fixed in
// 三階 (and 何階) only: after the thousands 階 is かい (せんかい, さんぜんかい), with がい accepted
// by analogy with 3. はちかい accepted as for 回.

inline constexpr Unit Floor = {
    .text = "階",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kai"},
                       {"ni-kai"},
                       {"san-gai", "san-kai"},
                       {"yon-kai"},
                       {"go-kai"},
                       {"rok-kai"},
                       {"nana-kai"},
                       {"hak-kai", "hachi-kai"},
                       {"kyuu-kai"}}},
            .ten = {"juk-kai", "jik-kai"},
            .hundred = {"ku", {"k-kai"}},
            .thousand = {"", {"-kai", "-gai"}},
        },
    .hiragana =
        {
            .units = {{{"いっかい"},
                       {"にかい"},
                       {"さんがい", "さんかい"},
                       {"よんかい"},
                       {"ごかい"},
                       {"ろっかい"},
                       {"ななかい"},
                       {"はっかい", "はちかい"},
                       {"きゅうかい"}}},
            .ten = {"じゅっかい", "じっかい"},
            .hundred = {"く", {"っかい"}},
            .thousand = {"", {"かい", "がい"}},
        },
    .kanji = {"階"},
    .whole = {},
    .kana = "かい",
    .counts = "floors of a building",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 歳 (さい): years of age ---
// はたち for 20 alone (常用漢字表 2010, 付表: 二十歳 はたち), にじゅっさい and にじっさい accepted: the
// number read as every other age is.

inline constexpr WholeCount WholeSai[] = {
    {20, {"hatachi", "ni-jus-sai", "ni-jis-sai"}, {"はたち", "にじゅっさい", "にじっさい"}, {"二十歳"}},
};

inline constexpr Unit Sai = {
    .text = "歳",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-sai"},
                       {"ni-sai"},
                       {"san-sai"},
                       {"yon-sai"},
                       {"go-sai"},
                       {"roku-sai"},
                       {"nana-sai"},
                       {"has-sai"},
                       {"kyuu-sai"}}},
            .ten = {"jus-sai", "jis-sai"},
            .hundred = {"", {"-sai"}},
            .thousand = {"", {"-sai"}},
        },
    .hiragana =
        {
            .units = {{{"いっさい"},
                       {"にさい"},
                       {"さんさい"},
                       {"よんさい"},
                       {"ごさい"},
                       {"ろくさい"},
                       {"ななさい"},
                       {"はっさい"},
                       {"きゅうさい"}}},
            .ten = {"じゅっさい", "じっさい"},
            .hundred = {"", {"さい"}},
            .thousand = {"", {"さい"}},
        },
    .kanji = {"歳"},
    .whole = WholeSai,
    .kana = "さい",
    .counts = "years of age",
    .families = Family::SmallTsu | Family::Special,
};

// --- 円 (えん): yen ---
// よえん for 4, the only form NHK and the dictionaries give.

inline constexpr Unit En = {
    .text = "円",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-en"},
                       {"ni-en"},
                       {"san-en"},
                       {"yo-en"},
                       {"go-en"},
                       {"roku-en"},
                       {"nana-en"},
                       {"hachi-en"},
                       {"kyuu-en"}}},
            .ten = {"juu-en"},
            .hundred = {"", {"-en"}},
            .thousand = {"", {"-en"}},
        },
    .hiragana =
        {
            .units = {{{"いちえん"},
                       {"にえん"},
                       {"さんえん"},
                       {"よえん"},
                       {"ごえん"},
                       {"ろくえん"},
                       {"ななえん"},
                       {"はちえん"},
                       {"きゅうえん"}}},
            .ten = {"じゅうえん"},
            .hundred = {"", {"えん"}},
            .thousand = {"", {"えん"}},
        },
    .kanji = {"円"},
    .whole = {},
    .kana = "えん",
    .counts = "yen",
    .families = Family::NoChange | Family::Special,
};

// --- 秒 (びょう): seconds ---

inline constexpr Unit Byou = {
    .text = "秒",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-byou"},
                       {"ni-byou"},
                       {"san-byou"},
                       {"yon-byou"},
                       {"go-byou"},
                       {"roku-byou"},
                       {"nana-byou"},
                       {"hachi-byou"},
                       {"kyuu-byou"}}},
            .ten = {"juu-byou"},
            .hundred = {"", {"-byou"}},
            .thousand = {"", {"-byou"}},
        },
    .hiragana =
        {
            .units = {{{"いちびょう"},
                       {"にびょう"},
                       {"さんびょう"},
                       {"よんびょう"},
                       {"ごびょう"},
                       {"ろくびょう"},
                       {"ななびょう"},
                       {"はちびょう"},
                       {"きゅうびょう"}}},
            .ten = {"じゅうびょう"},
            .hundred = {"", {"びょう"}},
            .thousand = {"", {"びょう"}},
        },
    .kanji = {"秒"},
    .whole = {},
    .kana = "びょう",
    .counts = "seconds",
    .families = Family::NoChange,
};

// --- 度 (ど): times; degrees ---

inline constexpr Unit Do = {
    .text = "度",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-do"},
                       {"ni-do"},
                       {"san-do"},
                       {"yon-do"},
                       {"go-do"},
                       {"roku-do"},
                       {"nana-do"},
                       {"hachi-do"},
                       {"kyuu-do"}}},
            .ten = {"juu-do"},
            .hundred = {"", {"-do"}},
            .thousand = {"", {"-do"}},
        },
    .hiragana =
        {
            .units = {{{"いちど"},
                       {"にど"},
                       {"さんど"},
                       {"よんど"},
                       {"ごど"},
                       {"ろくど"},
                       {"ななど"},
                       {"はちど"},
                       {"きゅうど"}}},
            .ten = {"じゅうど"},
            .hundred = {"", {"ど"}},
            .thousand = {"", {"ど"}},
        },
    .kanji = {"度"},
    .whole = {},
    .kana = "ど",
    .counts = "times; degrees",
    .families = Family::NoChange,
};

// --- 倍 (ばい): times as much ---

inline constexpr Unit Bai = {
    .text = "倍",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-bai"},
                       {"ni-bai"},
                       {"san-bai"},
                       {"yon-bai"},
                       {"go-bai"},
                       {"roku-bai"},
                       {"nana-bai"},
                       {"hachi-bai"},
                       {"kyuu-bai"}}},
            .ten = {"juu-bai"},
            .hundred = {"", {"-bai"}},
            .thousand = {"", {"-bai"}},
        },
    .hiragana =
        {
            .units = {{{"いちばい"},
                       {"にばい"},
                       {"さんばい"},
                       {"よんばい"},
                       {"ごばい"},
                       {"ろくばい"},
                       {"ななばい"},
                       {"はちばい"},
                       {"きゅうばい"}}},
            .ten = {"じゅうばい"},
            .hundred = {"", {"ばい"}},
            .thousand = {"", {"ばい"}},
        },
    .kanji = {"倍"},
    .whole = {},
    .kana = "ばい",
    .counts = "times as much",
    .families = Family::NoChange,
};

// --- 番 (ばん): numbers in an order: No. 1, 2 ... ---

inline constexpr Unit Ban = {
    .text = "番",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-ban"},
                       {"ni-ban"},
                       {"san-ban"},
                       {"yon-ban"},
                       {"go-ban"},
                       {"roku-ban"},
                       {"nana-ban"},
                       {"hachi-ban"},
                       {"kyuu-ban"}}},
            .ten = {"juu-ban"},
            .hundred = {"", {"-ban"}},
            .thousand = {"", {"-ban"}},
        },
    .hiragana =
        {
            .units = {{{"いちばん"},
                       {"にばん"},
                       {"さんばん"},
                       {"よんばん"},
                       {"ごばん"},
                       {"ろくばん"},
                       {"ななばん"},
                       {"はちばん"},
                       {"きゅうばん"}}},
            .ten = {"じゅうばん"},
            .hundred = {"", {"ばん"}},
            .thousand = {"", {"ばん"}},
        },
    .kanji = {"番"},
    .whole = {},
    .kana = "ばん",
    .counts = "numbers in an order: No. 1, 2 ...",
    .families = Family::NoChange,
};

// --- 番目 (ばんめ): places in an order: the first, second ... ---

inline constexpr Unit Banme = {
    .text = "番目",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-banme"},
                       {"ni-banme"},
                       {"san-banme"},
                       {"yon-banme"},
                       {"go-banme"},
                       {"roku-banme"},
                       {"nana-banme"},
                       {"hachi-banme"},
                       {"kyuu-banme"}}},
            .ten = {"juu-banme"},
            .hundred = {"", {"-banme"}},
            .thousand = {"", {"-banme"}},
        },
    .hiragana =
        {
            .units = {{{"いちばんめ"},
                       {"にばんめ"},
                       {"さんばんめ"},
                       {"よんばんめ"},
                       {"ごばんめ"},
                       {"ろくばんめ"},
                       {"ななばんめ"},
                       {"はちばんめ"},
                       {"きゅうばんめ"}}},
            .ten = {"じゅうばんめ"},
            .hundred = {"", {"ばんめ"}},
            .thousand = {"", {"ばんめ"}},
        },
    .kanji = {"番目"},
    .whole = {},
    .kana = "ばんめ",
    .counts = "places in an order: the first, second ...",
    .families = Family::NoChange,
};

// --- 年 (ねん): years ---
// よねん for 4 and きゅうねん for 9 (Genki, みんなの日本語; NHK); しちねん accepted beside ななねん
// (NHK's list: ナナ(シチ)).

inline constexpr Unit Nen = {
    .text = "年",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-nen"},
                       {"ni-nen"},
                       {"san-nen"},
                       {"yo-nen"},
                       {"go-nen"},
                       {"roku-nen"},
                       {"nana-nen", "shichi-nen"},
                       {"hachi-nen"},
                       {"kyuu-nen"}}},
            .ten = {"juu-nen"},
            .hundred = {"", {"-nen"}},
            .thousand = {"", {"-nen"}},
        },
    .hiragana =
        {
            .units = {{{"いちねん"},
                       {"にねん"},
                       {"さんねん"},
                       {"よねん"},
                       {"ごねん"},
                       {"ろくねん"},
                       {"ななねん", "しちねん"},
                       {"はちねん"},
                       {"きゅうねん"}}},
            .ten = {"じゅうねん"},
            .hundred = {"", {"ねん"}},
            .thousand = {"", {"ねん"}},
        },
    .kanji = {"年"},
    .whole = {},
    .kana = "ねん",
    .counts = "years",
    .families = Family::NoChange | Family::Special,
};

// --- 時間 (じかん): hours, as a length of time ---
// よじかん, くじかん and しちじかん (ななじかん accepted) as the hours are read (see
// reading/TimeTable.h); Genki and みんなの日本語 teach よじかん and くじかん.

inline constexpr Unit Jikan = {
    .text = "時間",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-jikan"},
                       {"ni-jikan"},
                       {"san-jikan"},
                       {"yo-jikan"},
                       {"go-jikan"},
                       {"roku-jikan"},
                       {"shichi-jikan", "nana-jikan"},
                       {"hachi-jikan"},
                       {"ku-jikan"}}},
            .ten = {"juu-jikan"},
            .hundred = {"", {"-jikan"}},
            .thousand = {"", {"-jikan"}},
        },
    .hiragana =
        {
            .units = {{{"いちじかん"},
                       {"にじかん"},
                       {"さんじかん"},
                       {"よじかん"},
                       {"ごじかん"},
                       {"ろくじかん"},
                       {"しちじかん", "ななじかん"},
                       {"はちじかん"},
                       {"くじかん"}}},
            .ten = {"じゅうじかん"},
            .hundred = {"", {"じかん"}},
            .thousand = {"", {"じかん"}},
        },
    .kanji = {"時間"},
    .whole = {},
    .kana = "じかん",
    .counts = "hours, as a length of time",
    .families = Family::NoChange | Family::Special,
};

// --- 人前 (にんまえ): servings, portions of food ---
// よにんまえ and しちにんまえ (ななにんまえ accepted) as 人 reads 4 and 7. 1 is いちにんまえ,
// the serving (ひとりまえ is heard but not accepted here).

inline constexpr Unit Ninmae = {
    .text = "人前",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-ninmae"},
                       {"ni-ninmae"},
                       {"san-ninmae"},
                       {"yo-ninmae"},
                       {"go-ninmae"},
                       {"roku-ninmae"},
                       {"shichi-ninmae", "nana-ninmae"},
                       {"hachi-ninmae"},
                       {"kyuu-ninmae"}}},
            .ten = {"juu-ninmae"},
            .hundred = {"", {"-ninmae"}},
            .thousand = {"", {"-ninmae"}},
        },
    .hiragana =
        {
            .units = {{{"いちにんまえ"},
                       {"ににんまえ"},
                       {"さんにんまえ"},
                       {"よにんまえ"},
                       {"ごにんまえ"},
                       {"ろくにんまえ"},
                       {"しちにんまえ", "ななにんまえ"},
                       {"はちにんまえ"},
                       {"きゅうにんまえ"}}},
            .ten = {"じゅうにんまえ"},
            .hundred = {"", {"にんまえ"}},
            .thousand = {"", {"にんまえ"}},
        },
    .kanji = {"人前"},
    .whole = {},
    .kana = "にんまえ",
    .counts = "servings, portions of food",
    .families = Family::NoChange | Family::Special,
};

// --- 名 (めい): people (formal, as in counting guests) ---

inline constexpr Unit Mei = {
    .text = "名",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-mei"},
                       {"ni-mei"},
                       {"san-mei"},
                       {"yon-mei"},
                       {"go-mei"},
                       {"roku-mei"},
                       {"nana-mei"},
                       {"hachi-mei"},
                       {"kyuu-mei"}}},
            .ten = {"juu-mei"},
            .hundred = {"", {"-mei"}},
            .thousand = {"", {"-mei"}},
        },
    .hiragana =
        {
            .units = {{{"いちめい"},
                       {"にめい"},
                       {"さんめい"},
                       {"よんめい"},
                       {"ごめい"},
                       {"ろくめい"},
                       {"ななめい"},
                       {"はちめい"},
                       {"きゅうめい"}}},
            .ten = {"じゅうめい"},
            .hundred = {"", {"めい"}},
            .thousand = {"", {"めい"}},
        },
    .kanji = {"名"},
    .whole = {},
    .kana = "めい",
    .counts = "people (formal, as in counting guests)",
    .families = Family::NoChange,
};

// --- 部 (ぶ): copies of a document or a newspaper; parts ---

inline constexpr Unit Bu = {
    .text = "部",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-bu"},
                       {"ni-bu"},
                       {"san-bu"},
                       {"yon-bu"},
                       {"go-bu"},
                       {"roku-bu"},
                       {"nana-bu"},
                       {"hachi-bu"},
                       {"kyuu-bu"}}},
            .ten = {"juu-bu"},
            .hundred = {"", {"-bu"}},
            .thousand = {"", {"-bu"}},
        },
    .hiragana =
        {
            .units = {{{"いちぶ"},
                       {"にぶ"},
                       {"さんぶ"},
                       {"よんぶ"},
                       {"ごぶ"},
                       {"ろくぶ"},
                       {"ななぶ"},
                       {"はちぶ"},
                       {"きゅうぶ"}}},
            .ten = {"じゅうぶ"},
            .hundred = {"", {"ぶ"}},
            .thousand = {"", {"ぶ"}},
        },
    .kanji = {"部"},
    .whole = {},
    .kana = "ぶ",
    .counts = "copies of a document or a newspaper; parts",
    .families = Family::NoChange,
};

// --- 話 (わ): episodes, stories ---

inline constexpr Unit Wa = {
    .text = "話",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-wa"},
                       {"ni-wa"},
                       {"san-wa"},
                       {"yon-wa"},
                       {"go-wa"},
                       {"roku-wa"},
                       {"nana-wa"},
                       {"hachi-wa"},
                       {"kyuu-wa"}}},
            .ten = {"juu-wa"},
            .hundred = {"", {"-wa"}},
            .thousand = {"", {"-wa"}},
        },
    .hiragana =
        {
            .units = {{{"いちわ"},
                       {"にわ"},
                       {"さんわ"},
                       {"よんわ"},
                       {"ごわ"},
                       {"ろくわ"},
                       {"ななわ"},
                       {"はちわ"},
                       {"きゅうわ"}}},
            .ten = {"じゅうわ"},
            .hundred = {"", {"わ"}},
            .thousand = {"", {"わ"}},
        },
    .kanji = {"話"},
    .whole = {},
    .kana = "わ",
    .counts = "episodes, stories",
    .families = Family::NoChange,
};

// --- 輪 (りん): flowers; wheels ---

inline constexpr Unit Rin = {
    .text = "輪",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-rin"},
                       {"ni-rin"},
                       {"san-rin"},
                       {"yon-rin"},
                       {"go-rin"},
                       {"roku-rin"},
                       {"nana-rin"},
                       {"hachi-rin"},
                       {"kyuu-rin"}}},
            .ten = {"juu-rin"},
            .hundred = {"", {"-rin"}},
            .thousand = {"", {"-rin"}},
        },
    .hiragana =
        {
            .units = {{{"いちりん"},
                       {"にりん"},
                       {"さんりん"},
                       {"よんりん"},
                       {"ごりん"},
                       {"ろくりん"},
                       {"ななりん"},
                       {"はちりん"},
                       {"きゅうりん"}}},
            .ten = {"じゅうりん"},
            .hundred = {"", {"りん"}},
            .thousand = {"", {"りん"}},
        },
    .kanji = {"輪"},
    .whole = {},
    .kana = "りん",
    .counts = "flowers; wheels",
    .families = Family::NoChange,
};

// --- 例 (れい): examples, cases ---

inline constexpr Unit Rei = {
    .text = "例",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-rei"},
                       {"ni-rei"},
                       {"san-rei"},
                       {"yon-rei"},
                       {"go-rei"},
                       {"roku-rei"},
                       {"nana-rei"},
                       {"hachi-rei"},
                       {"kyuu-rei"}}},
            .ten = {"juu-rei"},
            .hundred = {"", {"-rei"}},
            .thousand = {"", {"-rei"}},
        },
    .hiragana =
        {
            .units = {{{"いちれい"},
                       {"にれい"},
                       {"さんれい"},
                       {"よんれい"},
                       {"ごれい"},
                       {"ろくれい"},
                       {"ななれい"},
                       {"はちれい"},
                       {"きゅうれい"}}},
            .ten = {"じゅうれい"},
            .hundred = {"", {"れい"}},
            .thousand = {"", {"れい"}},
        },
    .kanji = {"例"},
    .whole = {},
    .kana = "れい",
    .counts = "examples, cases",
    .families = Family::NoChange,
};

// --- 錠 (じょう): tablets, pills ---

inline constexpr Unit Jou = {
    .text = "錠",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-jou"},
                       {"ni-jou"},
                       {"san-jou"},
                       {"yon-jou"},
                       {"go-jou"},
                       {"roku-jou"},
                       {"nana-jou"},
                       {"hachi-jou"},
                       {"kyuu-jou"}}},
            .ten = {"juu-jou"},
            .hundred = {"", {"-jou"}},
            .thousand = {"", {"-jou"}},
        },
    .hiragana =
        {
            .units = {{{"いちじょう"},
                       {"にじょう"},
                       {"さんじょう"},
                       {"よんじょう"},
                       {"ごじょう"},
                       {"ろくじょう"},
                       {"ななじょう"},
                       {"はちじょう"},
                       {"きゅうじょう"}}},
            .ten = {"じゅうじょう"},
            .hundred = {"", {"じょう"}},
            .thousand = {"", {"じょう"}},
        },
    .kanji = {"錠"},
    .whole = {},
    .kana = "じょう",
    .counts = "tablets, pills",
    .families = Family::NoChange,
};

// --- 畳 (じょう): tatami mats, the size of a room ---
// よじょう for 4 (大辞林: 四畳半 よじょうはん), よんじょう accepted.

inline constexpr Unit Tatami = {
    .text = "畳",
    .most = 999,
    .romaji =
        {
            .units = {{{"ichi-jou"},
                       {"ni-jou"},
                       {"san-jou"},
                       {"yo-jou", "yon-jou"},
                       {"go-jou"},
                       {"roku-jou"},
                       {"nana-jou"},
                       {"hachi-jou"},
                       {"kyuu-jou"}}},
            .ten = {"juu-jou"},
            .hundred = {"", {"-jou"}},
            .thousand = {"", {"-jou"}},
        },
    .hiragana =
        {
            .units = {{{"いちじょう"},
                       {"にじょう"},
                       {"さんじょう"},
                       {"よじょう", "よんじょう"},
                       {"ごじょう"},
                       {"ろくじょう"},
                       {"ななじょう"},
                       {"はちじょう"},
                       {"きゅうじょう"}}},
            .ten = {"じゅうじょう"},
            .hundred = {"", {"じょう"}},
            .thousand = {"", {"じょう"}},
        },
    .kanji = {"畳"},
    .whole = {},
    .kana = "じょう",
    .counts = "tatami mats, the size of a room",
    .families = Family::NoChange | Family::Special,
};

// --- 語 (ご): words ---

inline constexpr Unit Go = {
    .text = "語",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-go"},
                       {"ni-go"},
                       {"san-go"},
                       {"yon-go"},
                       {"go-go"},
                       {"roku-go"},
                       {"nana-go"},
                       {"hachi-go"},
                       {"kyuu-go"}}},
            .ten = {"juu-go"},
            .hundred = {"", {"-go"}},
            .thousand = {"", {"-go"}},
        },
    .hiragana =
        {
            .units = {{{"いちご"},
                       {"にご"},
                       {"さんご"},
                       {"よんご"},
                       {"ごご"},
                       {"ろくご"},
                       {"ななご"},
                       {"はちご"},
                       {"きゅうご"}}},
            .ten = {"じゅうご"},
            .hundred = {"", {"ご"}},
            .thousand = {"", {"ご"}},
        },
    .kanji = {"語"},
    .whole = {},
    .kana = "ご",
    .counts = "words",
    .families = Family::NoChange,
};

// --- 問 (もん): questions of a test ---

inline constexpr Unit Mon = {
    .text = "問",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-mon"},
                       {"ni-mon"},
                       {"san-mon"},
                       {"yon-mon"},
                       {"go-mon"},
                       {"roku-mon"},
                       {"nana-mon"},
                       {"hachi-mon"},
                       {"kyuu-mon"}}},
            .ten = {"juu-mon"},
            .hundred = {"", {"-mon"}},
            .thousand = {"", {"-mon"}},
        },
    .hiragana =
        {
            .units = {{{"いちもん"},
                       {"にもん"},
                       {"さんもん"},
                       {"よんもん"},
                       {"ごもん"},
                       {"ろくもん"},
                       {"ななもん"},
                       {"はちもん"},
                       {"きゅうもん"}}},
            .ten = {"じゅうもん"},
            .hundred = {"", {"もん"}},
            .thousand = {"", {"もん"}},
        },
    .kanji = {"問"},
    .whole = {},
    .kana = "もん",
    .counts = "questions of a test",
    .families = Family::NoChange,
};

// --- 課 (か): lessons of a textbook ---

inline constexpr Unit Ka = {
    .text = "課",
    .most = 99,
    .romaji =
        {
            .units = {{{"ik-ka"},
                       {"ni-ka"},
                       {"san-ka"},
                       {"yon-ka"},
                       {"go-ka"},
                       {"rok-ka"},
                       {"nana-ka"},
                       {"hak-ka"},
                       {"kyuu-ka"}}},
            .ten = {"juk-ka", "jik-ka"},
            .hundred = {"ku", {"k-ka"}},
            .thousand = {"", {"-ka"}},
        },
    .hiragana =
        {
            .units = {{{"いっか"},
                       {"にか"},
                       {"さんか"},
                       {"よんか"},
                       {"ごか"},
                       {"ろっか"},
                       {"ななか"},
                       {"はっか"},
                       {"きゅうか"}}},
            .ten = {"じゅっか", "じっか"},
            .hundred = {"く", {"っか"}},
            .thousand = {"", {"か"}},
        },
    .kanji = {"課"},
    .whole = {},
    .kana = "か",
    .counts = "lessons of a textbook",
    .families = Family::SmallTsu,
};

// --- 件 (けん): cases, matters, items of business ---

inline constexpr Unit Ken = {
    .text = "件",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-ken"},
                       {"ni-ken"},
                       {"san-ken"},
                       {"yon-ken"},
                       {"go-ken"},
                       {"rok-ken"},
                       {"nana-ken"},
                       {"hak-ken"},
                       {"kyuu-ken"}}},
            .ten = {"juk-ken", "jik-ken"},
            .hundred = {"ku", {"k-ken"}},
            .thousand = {"", {"-ken"}},
        },
    .hiragana =
        {
            .units = {{{"いっけん"},
                       {"にけん"},
                       {"さんけん"},
                       {"よんけん"},
                       {"ごけん"},
                       {"ろっけん"},
                       {"ななけん"},
                       {"はっけん"},
                       {"きゅうけん"}}},
            .ten = {"じゅっけん", "じっけん"},
            .hundred = {"く", {"っけん"}},
            .thousand = {"", {"けん"}},
        },
    .kanji = {"件"},
    .whole = {},
    .kana = "けん",
    .counts = "cases, matters, items of business",
    .families = Family::SmallTsu,
};

// --- 曲 (きょく): pieces of music, songs ---

inline constexpr Unit Kyoku = {
    .text = "曲",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kyoku"},
                       {"ni-kyoku"},
                       {"san-kyoku"},
                       {"yon-kyoku"},
                       {"go-kyoku"},
                       {"rok-kyoku"},
                       {"nana-kyoku"},
                       {"hak-kyoku"},
                       {"kyuu-kyoku"}}},
            .ten = {"juk-kyoku", "jik-kyoku"},
            .hundred = {"ku", {"k-kyoku"}},
            .thousand = {"", {"-kyoku"}},
        },
    .hiragana =
        {
            .units = {{{"いっきょく"},
                       {"にきょく"},
                       {"さんきょく"},
                       {"よんきょく"},
                       {"ごきょく"},
                       {"ろっきょく"},
                       {"ななきょく"},
                       {"はっきょく"},
                       {"きゅうきょく"}}},
            .ten = {"じゅっきょく", "じっきょく"},
            .hundred = {"く", {"っきょく"}},
            .thousand = {"", {"きょく"}},
        },
    .kanji = {"曲"},
    .whole = {},
    .kana = "きょく",
    .counts = "pieces of music, songs",
    .families = Family::SmallTsu,
};

// --- 缶 (かん): cans ---
// さんかん for 3, no voicing.

inline constexpr Unit Kan = {
    .text = "缶",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kan"},
                       {"ni-kan"},
                       {"san-kan"},
                       {"yon-kan"},
                       {"go-kan"},
                       {"rok-kan"},
                       {"nana-kan"},
                       {"hak-kan"},
                       {"kyuu-kan"}}},
            .ten = {"juk-kan", "jik-kan"},
            .hundred = {"ku", {"k-kan"}},
            .thousand = {"", {"-kan"}},
        },
    .hiragana =
        {
            .units = {{{"いっかん"},
                       {"にかん"},
                       {"さんかん"},
                       {"よんかん"},
                       {"ごかん"},
                       {"ろっかん"},
                       {"ななかん"},
                       {"はっかん"},
                       {"きゅうかん"}}},
            .ten = {"じゅっかん", "じっかん"},
            .hundred = {"く", {"っかん"}},
            .thousand = {"", {"かん"}},
        },
    .kanji = {"缶"},
    .whole = {},
    .kana = "かん",
    .counts = "cans",
    .families = Family::SmallTsu,
};

// --- 巻 (かん): volumes of a series ---
// さんかん for 3, no voicing (大辞林).

inline constexpr Unit KanVolumes = {
    .text = "巻",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kan"},
                       {"ni-kan"},
                       {"san-kan"},
                       {"yon-kan"},
                       {"go-kan"},
                       {"rok-kan"},
                       {"nana-kan"},
                       {"hak-kan"},
                       {"kyuu-kan"}}},
            .ten = {"juk-kan", "jik-kan"},
            .hundred = {"ku", {"k-kan"}},
            .thousand = {"", {"-kan"}},
        },
    .hiragana =
        {
            .units = {{{"いっかん"},
                       {"にかん"},
                       {"さんかん"},
                       {"よんかん"},
                       {"ごかん"},
                       {"ろっかん"},
                       {"ななかん"},
                       {"はっかん"},
                       {"きゅうかん"}}},
            .ten = {"じゅっかん", "じっかん"},
            .hundred = {"く", {"っかん"}},
            .thousand = {"", {"かん"}},
        },
    .kanji = {"巻"},
    .whole = {},
    .kana = "かん",
    .counts = "volumes of a series",
    .families = Family::SmallTsu,
};

// --- か月 (かげつ): months, as a length of time ---

inline constexpr Unit Kagetsu = {
    .text = "か月",
    .most = 999,
    .romaji =
        {
            .units = {{{"ik-kagetsu"},
                       {"ni-kagetsu"},
                       {"san-kagetsu"},
                       {"yon-kagetsu"},
                       {"go-kagetsu"},
                       {"rok-kagetsu"},
                       {"nana-kagetsu"},
                       {"hak-kagetsu"},
                       {"kyuu-kagetsu"}}},
            .ten = {"juk-kagetsu", "jik-kagetsu"},
            .hundred = {"ku", {"k-kagetsu"}},
            .thousand = {"", {"-kagetsu"}},
        },
    .hiragana =
        {
            .units = {{{"いっかげつ"},
                       {"にかげつ"},
                       {"さんかげつ"},
                       {"よんかげつ"},
                       {"ごかげつ"},
                       {"ろっかげつ"},
                       {"ななかげつ"},
                       {"はっかげつ"},
                       {"きゅうかげつ"}}},
            .ten = {"じゅっかげつ", "じっかげつ"},
            .hundred = {"く", {"っかげつ"}},
            .thousand = {"", {"かげつ"}},
        },
    .kanji = {"か月"},
    .whole = {},
    .kana = "かげつ",
    .counts = "months, as a length of time",
    .families = Family::SmallTsu,
};

// --- か所 (かしょ): places, spots ---

inline constexpr Unit Kasho = {
    .text = "か所",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kasho"},
                       {"ni-kasho"},
                       {"san-kasho"},
                       {"yon-kasho"},
                       {"go-kasho"},
                       {"rok-kasho"},
                       {"nana-kasho"},
                       {"hak-kasho"},
                       {"kyuu-kasho"}}},
            .ten = {"juk-kasho", "jik-kasho"},
            .hundred = {"ku", {"k-kasho"}},
            .thousand = {"", {"-kasho"}},
        },
    .hiragana =
        {
            .units = {{{"いっかしょ"},
                       {"にかしょ"},
                       {"さんかしょ"},
                       {"よんかしょ"},
                       {"ごかしょ"},
                       {"ろっかしょ"},
                       {"ななかしょ"},
                       {"はっかしょ"},
                       {"きゅうかしょ"}}},
            .ten = {"じゅっかしょ", "じっかしょ"},
            .hundred = {"く", {"っかしょ"}},
            .thousand = {"", {"かしょ"}},
        },
    .kanji = {"か所"},
    .whole = {},
    .kana = "かしょ",
    .counts = "places, spots",
    .families = Family::SmallTsu,
};

// --- 校 (こう): schools ---

inline constexpr Unit Kou = {
    .text = "校",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-kou"},
                       {"ni-kou"},
                       {"san-kou"},
                       {"yon-kou"},
                       {"go-kou"},
                       {"rok-kou"},
                       {"nana-kou"},
                       {"hak-kou"},
                       {"kyuu-kou"}}},
            .ten = {"juk-kou", "jik-kou"},
            .hundred = {"ku", {"k-kou"}},
            .thousand = {"", {"-kou"}},
        },
    .hiragana =
        {
            .units = {{{"いっこう"},
                       {"にこう"},
                       {"さんこう"},
                       {"よんこう"},
                       {"ごこう"},
                       {"ろっこう"},
                       {"ななこう"},
                       {"はっこう"},
                       {"きゅうこう"}}},
            .ten = {"じゅっこう", "じっこう"},
            .hundred = {"く", {"っこう"}},
            .thousand = {"", {"こう"}},
        },
    .kanji = {"校"},
    .whole = {},
    .kana = "こう",
    .counts = "schools",
    .families = Family::SmallTsu,
};

// --- 機 (き): aircraft ---

inline constexpr Unit Ki = {
    .text = "機",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-ki"},
                       {"ni-ki"},
                       {"san-ki"},
                       {"yon-ki"},
                       {"go-ki"},
                       {"rok-ki"},
                       {"nana-ki"},
                       {"hak-ki"},
                       {"kyuu-ki"}}},
            .ten = {"juk-ki", "jik-ki"},
            .hundred = {"ku", {"k-ki"}},
            .thousand = {"", {"-ki"}},
        },
    .hiragana =
        {
            .units = {{{"いっき"},
                       {"にき"},
                       {"さんき"},
                       {"よんき"},
                       {"ごき"},
                       {"ろっき"},
                       {"ななき"},
                       {"はっき"},
                       {"きゅうき"}}},
            .ten = {"じゅっき", "じっき"},
            .hundred = {"く", {"っき"}},
            .thousand = {"", {"き"}},
        },
    .kanji = {"機"},
    .whole = {},
    .kana = "き",
    .counts = "aircraft",
    .families = Family::SmallTsu,
};

// --- 級 (きゅう): grades of a proficiency test ---

inline constexpr Unit Kyuu = {
    .text = "級",
    .most = 10,
    .romaji =
        {
            .units = {{{"ik-kyuu"},
                       {"ni-kyuu"},
                       {"san-kyuu"},
                       {"yon-kyuu"},
                       {"go-kyuu"},
                       {"rok-kyuu"},
                       {"nana-kyuu"},
                       {"hak-kyuu"},
                       {"kyuu-kyuu"}}},
            .ten = {"juk-kyuu", "jik-kyuu"},
            .hundred = {"ku", {"k-kyuu"}},
            .thousand = {"", {"-kyuu"}},
        },
    .hiragana =
        {
            .units = {{{"いっきゅう"},
                       {"にきゅう"},
                       {"さんきゅう"},
                       {"よんきゅう"},
                       {"ごきゅう"},
                       {"ろっきゅう"},
                       {"ななきゅう"},
                       {"はっきゅう"},
                       {"きゅうきゅう"}}},
            .ten = {"じゅっきゅう", "じっきゅう"},
            .hundred = {"く", {"っきゅう"}},
            .thousand = {"", {"きゅう"}},
        },
    .kanji = {"級"},
    .whole = {},
    .kana = "きゅう",
    .counts = "grades of a proficiency test",
    .families = Family::SmallTsu,
};

// --- 軒 (けん): houses, shops, buildings ---
// さんげん for 3 (大辞林, 明鏡; NHK), and after the thousands as after 3: せんげん, さんぜんげん.

inline constexpr Unit Gen = {
    .text = "軒",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ik-ken"},
                       {"ni-ken"},
                       {"san-gen"},
                       {"yon-ken"},
                       {"go-ken"},
                       {"rok-ken"},
                       {"nana-ken"},
                       {"hak-ken"},
                       {"kyuu-ken"}}},
            .ten = {"juk-ken", "jik-ken"},
            .hundred = {"ku", {"k-ken"}},
            .thousand = {"", {"-gen"}},
        },
    .hiragana =
        {
            .units = {{{"いっけん"},
                       {"にけん"},
                       {"さんげん"},
                       {"よんけん"},
                       {"ごけん"},
                       {"ろっけん"},
                       {"ななけん"},
                       {"はっけん"},
                       {"きゅうけん"}}},
            .ten = {"じゅっけん", "じっけん"},
            .hundred = {"く", {"っけん"}},
            .thousand = {"", {"げん"}},
        },
    .kanji = {"軒"},
    .whole = {},
    .kana = "けん",
    .counts = "houses, shops, buildings",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 足 (そく): pairs of shoes or socks ---
// さんぞく for 3 (大辞林, 明鏡; NHK), and after the thousands as after 3: せんぞく.

inline constexpr Unit Soku = {
    .text = "足",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-soku"},
                       {"ni-soku"},
                       {"san-zoku"},
                       {"yon-soku"},
                       {"go-soku"},
                       {"roku-soku"},
                       {"nana-soku"},
                       {"has-soku"},
                       {"kyuu-soku"}}},
            .ten = {"jus-soku", "jis-soku"},
            .hundred = {"", {"-soku"}},
            .thousand = {"", {"-zoku"}},
        },
    .hiragana =
        {
            .units = {{{"いっそく"},
                       {"にそく"},
                       {"さんぞく"},
                       {"よんそく"},
                       {"ごそく"},
                       {"ろくそく"},
                       {"ななそく"},
                       {"はっそく"},
                       {"きゅうそく"}}},
            .ten = {"じゅっそく", "じっそく"},
            .hundred = {"", {"そく"}},
            .thousand = {"", {"ぞく"}},
        },
    .kanji = {"足"},
    .whole = {},
    .kana = "そく",
    .counts = "pairs of shoes or socks",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 頭 (とう): large animals: horses, cows, elephants ---

inline constexpr Unit Tou = {
    .text = "頭",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-tou"},
                       {"ni-tou"},
                       {"san-tou"},
                       {"yon-tou"},
                       {"go-tou"},
                       {"roku-tou"},
                       {"nana-tou"},
                       {"hat-tou"},
                       {"kyuu-tou"}}},
            .ten = {"jut-tou", "jit-tou"},
            .hundred = {"", {"-tou"}},
            .thousand = {"", {"-tou"}},
        },
    .hiragana =
        {
            .units = {{{"いっとう"},
                       {"にとう"},
                       {"さんとう"},
                       {"よんとう"},
                       {"ごとう"},
                       {"ろくとう"},
                       {"ななとう"},
                       {"はっとう"},
                       {"きゅうとう"}}},
            .ten = {"じゅっとう", "じっとう"},
            .hundred = {"", {"とう"}},
            .thousand = {"", {"とう"}},
        },
    .kanji = {"頭"},
    .whole = {},
    .kana = "とう",
    .counts = "large animals: horses, cows, elephants",
    .families = Family::SmallTsu,
};

// --- 着 (ちゃく): clothes: suits, dresses; places in a race ---

inline constexpr Unit Chaku = {
    .text = "着",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-chaku"},
                       {"ni-chaku"},
                       {"san-chaku"},
                       {"yon-chaku"},
                       {"go-chaku"},
                       {"roku-chaku"},
                       {"nana-chaku"},
                       {"hat-chaku"},
                       {"kyuu-chaku"}}},
            .ten = {"jut-chaku", "jit-chaku"},
            .hundred = {"", {"-chaku"}},
            .thousand = {"", {"-chaku"}},
        },
    .hiragana =
        {
            .units = {{{"いっちゃく"},
                       {"にちゃく"},
                       {"さんちゃく"},
                       {"よんちゃく"},
                       {"ごちゃく"},
                       {"ろくちゃく"},
                       {"ななちゃく"},
                       {"はっちゃく"},
                       {"きゅうちゃく"}}},
            .ten = {"じゅっちゃく", "じっちゃく"},
            .hundred = {"", {"ちゃく"}},
            .thousand = {"", {"ちゃく"}},
        },
    .kanji = {"着"},
    .whole = {},
    .kana = "ちゃく",
    .counts = "clothes: suits, dresses; places in a race",
    .families = Family::SmallTsu,
};

// --- 通 (つう): letters, e-mails ---

inline constexpr Unit Tsuu = {
    .text = "通",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-tsuu"},
                       {"ni-tsuu"},
                       {"san-tsuu"},
                       {"yon-tsuu"},
                       {"go-tsuu"},
                       {"roku-tsuu"},
                       {"nana-tsuu"},
                       {"hat-tsuu"},
                       {"kyuu-tsuu"}}},
            .ten = {"jut-tsuu", "jit-tsuu"},
            .hundred = {"", {"-tsuu"}},
            .thousand = {"", {"-tsuu"}},
        },
    .hiragana =
        {
            .units = {{{"いっつう"},
                       {"につう"},
                       {"さんつう"},
                       {"よんつう"},
                       {"ごつう"},
                       {"ろくつう"},
                       {"ななつう"},
                       {"はっつう"},
                       {"きゅうつう"}}},
            .ten = {"じゅっつう", "じっつう"},
            .hundred = {"", {"つう"}},
            .thousand = {"", {"つう"}},
        },
    .kanji = {"通"},
    .whole = {},
    .kana = "つう",
    .counts = "letters, e-mails",
    .families = Family::SmallTsu,
};

// --- 点 (てん): points, marks; items ---

inline constexpr Unit Ten = {
    .text = "点",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-ten"},
                       {"ni-ten"},
                       {"san-ten"},
                       {"yon-ten"},
                       {"go-ten"},
                       {"roku-ten"},
                       {"nana-ten"},
                       {"hat-ten"},
                       {"kyuu-ten"}}},
            .ten = {"jut-ten", "jit-ten"},
            .hundred = {"", {"-ten"}},
            .thousand = {"", {"-ten"}},
        },
    .hiragana =
        {
            .units = {{{"いってん"},
                       {"にてん"},
                       {"さんてん"},
                       {"よんてん"},
                       {"ごてん"},
                       {"ろくてん"},
                       {"ななてん"},
                       {"はってん"},
                       {"きゅうてん"}}},
            .ten = {"じゅってん", "じってん"},
            .hundred = {"", {"てん"}},
            .thousand = {"", {"てん"}},
        },
    .kanji = {"点"},
    .whole = {},
    .kana = "てん",
    .counts = "points, marks; items",
    .families = Family::SmallTsu,
};

// --- 週間 (しゅうかん): weeks, as a length of time ---

inline constexpr Unit Shuukan = {
    .text = "週間",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-shuukan"},
                       {"ni-shuukan"},
                       {"san-shuukan"},
                       {"yon-shuukan"},
                       {"go-shuukan"},
                       {"roku-shuukan"},
                       {"nana-shuukan"},
                       {"has-shuukan"},
                       {"kyuu-shuukan"}}},
            .ten = {"jus-shuukan", "jis-shuukan"},
            .hundred = {"", {"-shuukan"}},
            .thousand = {"", {"-shuukan"}},
        },
    .hiragana =
        {
            .units = {{{"いっしゅうかん"},
                       {"にしゅうかん"},
                       {"さんしゅうかん"},
                       {"よんしゅうかん"},
                       {"ごしゅうかん"},
                       {"ろくしゅうかん"},
                       {"ななしゅうかん"},
                       {"はっしゅうかん"},
                       {"きゅうしゅうかん"}}},
            .ten = {"じゅっしゅうかん", "じっしゅうかん"},
            .hundred = {"", {"しゅうかん"}},
            .thousand = {"", {"しゅうかん"}},
        },
    .kanji = {"週間"},
    .whole = {},
    .kana = "しゅうかん",
    .counts = "weeks, as a length of time",
    .families = Family::SmallTsu,
};

// --- 社 (しゃ): companies ---

inline constexpr Unit Sha = {
    .text = "社",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-sha"},
                       {"ni-sha"},
                       {"san-sha"},
                       {"yon-sha"},
                       {"go-sha"},
                       {"roku-sha"},
                       {"nana-sha"},
                       {"has-sha"},
                       {"kyuu-sha"}}},
            .ten = {"jus-sha", "jis-sha"},
            .hundred = {"", {"-sha"}},
            .thousand = {"", {"-sha"}},
        },
    .hiragana =
        {
            .units = {{{"いっしゃ"},
                       {"にしゃ"},
                       {"さんしゃ"},
                       {"よんしゃ"},
                       {"ごしゃ"},
                       {"ろくしゃ"},
                       {"ななしゃ"},
                       {"はっしゃ"},
                       {"きゅうしゃ"}}},
            .ten = {"じゅっしゃ", "じっしゃ"},
            .hundred = {"", {"しゃ"}},
            .thousand = {"", {"しゃ"}},
        },
    .kanji = {"社"},
    .whole = {},
    .kana = "しゃ",
    .counts = "companies",
    .families = Family::SmallTsu,
};

// --- 席 (せき): seats ---

inline constexpr Unit Seki = {
    .text = "席",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-seki"},
                       {"ni-seki"},
                       {"san-seki"},
                       {"yon-seki"},
                       {"go-seki"},
                       {"roku-seki"},
                       {"nana-seki"},
                       {"has-seki"},
                       {"kyuu-seki"}}},
            .ten = {"jus-seki", "jis-seki"},
            .hundred = {"", {"-seki"}},
            .thousand = {"", {"-seki"}},
        },
    .hiragana =
        {
            .units = {{{"いっせき"},
                       {"にせき"},
                       {"さんせき"},
                       {"よんせき"},
                       {"ごせき"},
                       {"ろくせき"},
                       {"ななせき"},
                       {"はっせき"},
                       {"きゅうせき"}}},
            .ten = {"じゅっせき", "じっせき"},
            .hundred = {"", {"せき"}},
            .thousand = {"", {"せき"}},
        },
    .kanji = {"席"},
    .whole = {},
    .kana = "せき",
    .counts = "seats",
    .families = Family::SmallTsu,
};

// --- 隻 (せき): ships ---

inline constexpr Unit SekiShips = {
    .text = "隻",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-seki"},
                       {"ni-seki"},
                       {"san-seki"},
                       {"yon-seki"},
                       {"go-seki"},
                       {"roku-seki"},
                       {"nana-seki"},
                       {"has-seki"},
                       {"kyuu-seki"}}},
            .ten = {"jus-seki", "jis-seki"},
            .hundred = {"", {"-seki"}},
            .thousand = {"", {"-seki"}},
        },
    .hiragana =
        {
            .units = {{{"いっせき"},
                       {"にせき"},
                       {"さんせき"},
                       {"よんせき"},
                       {"ごせき"},
                       {"ろくせき"},
                       {"ななせき"},
                       {"はっせき"},
                       {"きゅうせき"}}},
            .ten = {"じゅっせき", "じっせき"},
            .hundred = {"", {"せき"}},
            .thousand = {"", {"せき"}},
        },
    .kanji = {"隻"},
    .whole = {},
    .kana = "せき",
    .counts = "ships",
    .families = Family::SmallTsu,
};

// --- 周 (しゅう): laps, rounds ---

inline constexpr Unit Shuu = {
    .text = "周",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-shuu"},
                       {"ni-shuu"},
                       {"san-shuu"},
                       {"yon-shuu"},
                       {"go-shuu"},
                       {"roku-shuu"},
                       {"nana-shuu"},
                       {"has-shuu"},
                       {"kyuu-shuu"}}},
            .ten = {"jus-shuu", "jis-shuu"},
            .hundred = {"", {"-shuu"}},
            .thousand = {"", {"-shuu"}},
        },
    .hiragana =
        {
            .units = {{{"いっしゅう"},
                       {"にしゅう"},
                       {"さんしゅう"},
                       {"よんしゅう"},
                       {"ごしゅう"},
                       {"ろくしゅう"},
                       {"ななしゅう"},
                       {"はっしゅう"},
                       {"きゅうしゅう"}}},
            .ten = {"じゅっしゅう", "じっしゅう"},
            .hundred = {"", {"しゅう"}},
            .thousand = {"", {"しゅう"}},
        },
    .kanji = {"周"},
    .whole = {},
    .kana = "しゅう",
    .counts = "laps, rounds",
    .families = Family::SmallTsu,
};

// --- 食 (しょく): meals ---

inline constexpr Unit Shoku = {
    .text = "食",
    .most = 9999,
    .romaji =
        {
            .units = {{{"is-shoku"},
                       {"ni-shoku"},
                       {"san-shoku"},
                       {"yon-shoku"},
                       {"go-shoku"},
                       {"roku-shoku"},
                       {"nana-shoku"},
                       {"has-shoku"},
                       {"kyuu-shoku"}}},
            .ten = {"jus-shoku", "jis-shoku"},
            .hundred = {"", {"-shoku"}},
            .thousand = {"", {"-shoku"}},
        },
    .hiragana =
        {
            .units = {{{"いっしょく"},
                       {"にしょく"},
                       {"さんしょく"},
                       {"よんしょく"},
                       {"ごしょく"},
                       {"ろくしょく"},
                       {"ななしょく"},
                       {"はっしょく"},
                       {"きゅうしょく"}}},
            .ten = {"じゅっしょく", "じっしょく"},
            .hundred = {"", {"しょく"}},
            .thousand = {"", {"しょく"}},
        },
    .kanji = {"食"},
    .whole = {},
    .kana = "しょく",
    .counts = "meals",
    .families = Family::SmallTsu,
};

// --- 対 (つい): pairs of things that belong together ---

inline constexpr Unit Tsui = {
    .text = "対",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-tsui"},
                       {"ni-tsui"},
                       {"san-tsui"},
                       {"yon-tsui"},
                       {"go-tsui"},
                       {"roku-tsui"},
                       {"nana-tsui"},
                       {"hat-tsui"},
                       {"kyuu-tsui"}}},
            .ten = {"jut-tsui", "jit-tsui"},
            .hundred = {"", {"-tsui"}},
            .thousand = {"", {"-tsui"}},
        },
    .hiragana =
        {
            .units = {{{"いっつい"},
                       {"につい"},
                       {"さんつい"},
                       {"よんつい"},
                       {"ごつい"},
                       {"ろくつい"},
                       {"ななつい"},
                       {"はっつい"},
                       {"きゅうつい"}}},
            .ten = {"じゅっつい", "じっつい"},
            .hundred = {"", {"つい"}},
            .thousand = {"", {"つい"}},
        },
    .kanji = {"対"},
    .whole = {},
    .kana = "つい",
    .counts = "pairs of things that belong together",
    .families = Family::SmallTsu,
};

// --- 棟 (とう): buildings: blocks of flats, wards ---

inline constexpr Unit TouBuildings = {
    .text = "棟",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-tou"},
                       {"ni-tou"},
                       {"san-tou"},
                       {"yon-tou"},
                       {"go-tou"},
                       {"roku-tou"},
                       {"nana-tou"},
                       {"hat-tou"},
                       {"kyuu-tou"}}},
            .ten = {"jut-tou", "jit-tou"},
            .hundred = {"", {"-tou"}},
            .thousand = {"", {"-tou"}},
        },
    .hiragana =
        {
            .units = {{{"いっとう"},
                       {"にとう"},
                       {"さんとう"},
                       {"よんとう"},
                       {"ごとう"},
                       {"ろくとう"},
                       {"ななとう"},
                       {"はっとう"},
                       {"きゅうとう"}}},
            .ten = {"じゅっとう", "じっとう"},
            .hundred = {"", {"とう"}},
            .thousand = {"", {"とう"}},
        },
    .kanji = {"棟"},
    .whole = {},
    .kana = "とう",
    .counts = "buildings: blocks of flats, wards",
    .families = Family::SmallTsu,
};

// --- 滴 (てき): drops ---

inline constexpr Unit Teki = {
    .text = "滴",
    .most = 9999,
    .romaji =
        {
            .units = {{{"it-teki"},
                       {"ni-teki"},
                       {"san-teki"},
                       {"yon-teki"},
                       {"go-teki"},
                       {"roku-teki"},
                       {"nana-teki"},
                       {"hat-teki"},
                       {"kyuu-teki"}}},
            .ten = {"jut-teki", "jit-teki"},
            .hundred = {"", {"-teki"}},
            .thousand = {"", {"-teki"}},
        },
    .hiragana =
        {
            .units = {{{"いってき"},
                       {"にてき"},
                       {"さんてき"},
                       {"よんてき"},
                       {"ごてき"},
                       {"ろくてき"},
                       {"ななてき"},
                       {"はってき"},
                       {"きゅうてき"}}},
            .ten = {"じゅってき", "じってき"},
            .hundred = {"", {"てき"}},
            .thousand = {"", {"てき"}},
        },
    .kanji = {"滴"},
    .whole = {},
    .kana = "てき",
    .counts = "drops",
    .families = Family::SmallTsu,
};

// --- 票 (ひょう): votes ---
// さんびょう for 3 and せんびょう after the thousands, voiced as 本 is.

inline constexpr Unit Hyou = {
    .text = "票",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-pyou"},
                       {"ni-hyou"},
                       {"san-byou"},
                       {"yon-hyou"},
                       {"go-hyou"},
                       {"rop-pyou"},
                       {"nana-hyou"},
                       {"hap-pyou"},
                       {"kyuu-hyou"}}},
            .ten = {"jup-pyou", "jip-pyou"},
            .hundred = {"ku", {"p-pyou"}},
            .thousand = {"", {"-byou"}},
        },
    .hiragana =
        {
            .units = {{{"いっぴょう"},
                       {"にひょう"},
                       {"さんびょう"},
                       {"よんひょう"},
                       {"ごひょう"},
                       {"ろっぴょう"},
                       {"ななひょう"},
                       {"はっぴょう"},
                       {"きゅうひょう"}}},
            .ten = {"じゅっぴょう", "じっぴょう"},
            .hundred = {"く", {"っぴょう"}},
            .thousand = {"", {"びょう"}},
        },
    .kanji = {"票"},
    .whole = {},
    .kana = "ひょう",
    .counts = "votes",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 泊 (はく): nights of a stay ---
// さんぱく for 3 and p after the thousands (大辞林); よんはく with よんぱく accepted, both heard.

inline constexpr Unit Haku = {
    .text = "泊",
    .most = 99,
    .romaji =
        {
            .units = {{{"ip-paku"},
                       {"ni-haku"},
                       {"san-paku"},
                       {"yon-haku", "yon-paku"},
                       {"go-haku"},
                       {"rop-paku"},
                       {"nana-haku"},
                       {"hap-paku"},
                       {"kyuu-haku"}}},
            .ten = {"jup-paku", "jip-paku"},
            .hundred = {"ku", {"p-paku"}},
            .thousand = {"", {"-paku"}},
        },
    .hiragana =
        {
            .units = {{{"いっぱく"},
                       {"にはく"},
                       {"さんぱく"},
                       {"よんはく", "よんぱく"},
                       {"ごはく"},
                       {"ろっぱく"},
                       {"ななはく"},
                       {"はっぱく"},
                       {"きゅうはく"}}},
            .ten = {"じゅっぱく", "じっぱく"},
            .hundred = {"く", {"っぱく"}},
            .thousand = {"", {"ぱく"}},
        },
    .kanji = {"泊"},
    .whole = {},
    .kana = "はく",
    .counts = "nights of a stay",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 発 (はつ): shots, bullets, fireworks ---
// さんぱつ for 3 and p after the thousands (大辞林); よんはつ with よんぱつ accepted, both heard.

inline constexpr Unit Hatsu = {
    .text = "発",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-patsu"},
                       {"ni-hatsu"},
                       {"san-patsu"},
                       {"yon-hatsu", "yon-patsu"},
                       {"go-hatsu"},
                       {"rop-patsu"},
                       {"nana-hatsu"},
                       {"hap-patsu"},
                       {"kyuu-hatsu"}}},
            .ten = {"jup-patsu", "jip-patsu"},
            .hundred = {"ku", {"p-patsu"}},
            .thousand = {"", {"-patsu"}},
        },
    .hiragana =
        {
            .units = {{{"いっぱつ"},
                       {"にはつ"},
                       {"さんぱつ"},
                       {"よんはつ", "よんぱつ"},
                       {"ごはつ"},
                       {"ろっぱつ"},
                       {"ななはつ"},
                       {"はっぱつ"},
                       {"きゅうはつ"}}},
            .ten = {"じゅっぱつ", "じっぱつ"},
            .hundred = {"く", {"っぱつ"}},
            .thousand = {"", {"ぱつ"}},
        },
    .kanji = {"発"},
    .whole = {},
    .kana = "はつ",
    .counts = "shots, bullets, fireworks",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 歩 (ほ): steps ---
// さんぽ for 3 and p after the thousands (大辞林); よんほ with よんぽ accepted, both heard.

inline constexpr Unit Ho = {
    .text = "歩",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-po"},
                       {"ni-ho"},
                       {"san-po"},
                       {"yon-ho", "yon-po"},
                       {"go-ho"},
                       {"rop-po"},
                       {"nana-ho"},
                       {"hap-po"},
                       {"kyuu-ho"}}},
            .ten = {"jup-po", "jip-po"},
            .hundred = {"ku", {"p-po"}},
            .thousand = {"", {"-po"}},
        },
    .hiragana =
        {
            .units = {{{"いっぽ"},
                       {"にほ"},
                       {"さんぽ"},
                       {"よんほ", "よんぽ"},
                       {"ごほ"},
                       {"ろっぽ"},
                       {"ななほ"},
                       {"はっぽ"},
                       {"きゅうほ"}}},
            .ten = {"じゅっぽ", "じっぽ"},
            .hundred = {"く", {"っぽ"}},
            .thousand = {"", {"ぽ"}},
        },
    .kanji = {"歩"},
    .whole = {},
    .kana = "ほ",
    .counts = "steps",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 分間 (ふんかん): minutes, as a length of time ---
// The minutes as reading/TimeTable.h reads them, with かん: さんぷん, よんぷん, ななふん; はちふん
// accepted beside はっぷん.

inline constexpr Unit Funkan = {
    .text = "分間",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-punkan"},
                       {"ni-funkan"},
                       {"san-punkan"},
                       {"yon-punkan"},
                       {"go-funkan"},
                       {"rop-punkan"},
                       {"nana-funkan"},
                       {"hap-punkan", "hachi-funkan"},
                       {"kyuu-funkan"}}},
            .ten = {"jup-punkan", "jip-punkan"},
            .hundred = {"ku", {"p-punkan"}},
            .thousand = {"", {"-punkan"}},
        },
    .hiragana =
        {
            .units = {{{"いっぷんかん"},
                       {"にふんかん"},
                       {"さんぷんかん"},
                       {"よんぷんかん"},
                       {"ごふんかん"},
                       {"ろっぷんかん"},
                       {"ななふんかん"},
                       {"はっぷんかん", "はちふんかん"},
                       {"きゅうふんかん"}}},
            .ten = {"じゅっぷんかん", "じっぷんかん"},
            .hundred = {"く", {"っぷんかん"}},
            .thousand = {"", {"ぷんかん"}},
        },
    .kanji = {"分間"},
    .whole = {},
    .kana = "ふんかん",
    .counts = "minutes, as a length of time",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 羽 (わ): birds; rabbits ---
// わ after every count, with the older ば and ぱ accepted (さんば, ろっぱ, はっぱ, じゅっぱ and じっぱ,
// ひゃっぱ, せんば): NHKことばのハンドブック gives ワ as the standard form and the older ones as allowed.

inline constexpr Unit WaBirds = {
    .text = "羽",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-wa"},
                       {"ni-wa"},
                       {"san-wa", "san-ba"},
                       {"yon-wa"},
                       {"go-wa"},
                       {"roku-wa", "rop-pa"},
                       {"nana-wa"},
                       {"hachi-wa", "hap-pa"},
                       {"kyuu-wa"}}},
            .ten = {"juu-wa", "jup-pa", "jip-pa"},
            .hundred = {"ku", {"ku-wa", "p-pa"}},
            .thousand = {"", {"-wa", "-ba"}},
        },
    .hiragana =
        {
            .units = {{{"いちわ"},
                       {"にわ"},
                       {"さんわ", "さんば"},
                       {"よんわ"},
                       {"ごわ"},
                       {"ろくわ", "ろっぱ"},
                       {"ななわ"},
                       {"はちわ", "はっぱ"},
                       {"きゅうわ"}}},
            .ten = {"じゅうわ", "じゅっぱ", "じっぱ"},
            .hundred = {"く", {"くわ", "っぱ"}},
            .thousand = {"", {"わ", "ば"}},
        },
    .kanji = {"羽"},
    .whole = {},
    .kana = "わ",
    .counts = "birds; rabbits",
    .families = Family::AfterN | Family::SmallTsu,
};

// --- 日 (にち): days, as a length of time ---
// The native words of days 2 to 10 and 20 and every よっか, as the days of the calendar
// (reading/DateTable.h; 常用漢字表 2010, 付表: 二十日 はつか); 1 is いちにち, the length (ついたち is
// the date only). なぬか accepted for なのか (NHK).

inline constexpr WholeCount WholeNichi[] = {
    {2, {"futsuka"}, {"ふつか"}, {"二日"}}, {3, {"mikka"}, {"みっか"}, {"三日"}},
    {4, {"yokka"}, {"よっか"}, {"四日"}},   {5, {"itsuka"}, {"いつか"}, {"五日"}},
    {6, {"muika"}, {"むいか"}, {"六日"}},   {7, {"nanoka", "nanuka"}, {"なのか", "なぬか"}, {"七日"}},
    {8, {"youka"}, {"ようか"}, {"八日"}},   {9, {"kokonoka"}, {"ここのか"}, {"九日"}},
    {10, {"tooka"}, {"とおか"}, {"十日"}},  {20, {"hatsuka"}, {"はつか"}, {"二十日"}},
};

inline constexpr Unit Nichi = {
    .text = "日",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-nichi"},
                       {"ni-nichi"},
                       {"san-nichi"},
                       {"yokka"},
                       {"go-nichi"},
                       {"roku-nichi"},
                       {"shichi-nichi"},
                       {"hachi-nichi"},
                       {"ku-nichi"}}},
            .ten = {"juu-nichi"},
            .hundred = {"", {"-nichi"}},
            .thousand = {"", {"-nichi"}},
        },
    .hiragana =
        {
            .units = {{{"いちにち"},
                       {"ににち"},
                       {"さんにち"},
                       {"よっか"},
                       {"ごにち"},
                       {"ろくにち"},
                       {"しちにち"},
                       {"はちにち"},
                       {"くにち"}}},
            .ten = {"じゅうにち"},
            .hundred = {"", {"にち"}},
            .thousand = {"", {"にち"}},
        },
    .kanji = {"日"},
    .whole = WholeNichi,
    .kana = "にち",
    .counts = "days, as a length of time",
    .families = Family::Native | Family::Special,
};

// --- 日間 (にちかん): days, as a length of time ---
// 日 with かん: ふつかかん, じゅうよっかかん, はつかかん.

inline constexpr WholeCount WholeNichikan[] = {
    {2, {"futsuka-kan"}, {"ふつかかん"}, {"二日間"}},
    {3, {"mikka-kan"}, {"みっかかん"}, {"三日間"}},
    {4, {"yokka-kan"}, {"よっかかん"}, {"四日間"}},
    {5, {"itsuka-kan"}, {"いつかかん"}, {"五日間"}},
    {6, {"muika-kan"}, {"むいかかん"}, {"六日間"}},
    {7, {"nanoka-kan", "nanuka-kan"}, {"なのかかん", "なぬかかん"}, {"七日間"}},
    {8, {"youka-kan"}, {"ようかかん"}, {"八日間"}},
    {9, {"kokonoka-kan"}, {"ここのかかん"}, {"九日間"}},
    {10, {"tooka-kan"}, {"とおかかん"}, {"十日間"}},
    {20, {"hatsuka-kan"}, {"はつかかん"}, {"二十日間"}},
};

inline constexpr Unit Nichikan = {
    .text = "日間",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-nichikan"},
                       {"ni-nichikan"},
                       {"san-nichikan"},
                       {"yokka-kan"},
                       {"go-nichikan"},
                       {"roku-nichikan"},
                       {"shichi-nichikan"},
                       {"hachi-nichikan"},
                       {"ku-nichikan"}}},
            .ten = {"juu-nichikan"},
            .hundred = {"", {"-nichikan"}},
            .thousand = {"", {"-nichikan"}},
        },
    .hiragana =
        {
            .units = {{{"いちにちかん"},
                       {"ににちかん"},
                       {"さんにちかん"},
                       {"よっかかん"},
                       {"ごにちかん"},
                       {"ろくにちかん"},
                       {"しちにちかん"},
                       {"はちにちかん"},
                       {"くにちかん"}}},
            .ten = {"じゅうにちかん"},
            .hundred = {"", {"にちかん"}},
            .thousand = {"", {"にちかん"}},
        },
    .kanji = {"日間"},
    .whole = WholeNichikan,
    .kana = "にちかん",
    .counts = "days, as a length of time",
    .families = Family::Native | Family::Special,
};

// --- 箱 (はこ): boxes, packs ---
// ひとはこ, ふたはこ for 1 and 2 alone; from 3 the Sino-Japanese words with the small tsu as before k
// and h (ろっぱこ, はっぱこ, じゅっぱこ, ひゃっぱこ), as heard; さんはこ and せんはこ keep the h.

inline constexpr WholeCount WholeHako[] = {
    {1, {"hito-hako"}, {"ひとはこ"}, {"一箱"}},
    {2, {"futa-hako"}, {"ふたはこ"}, {"二箱"}},
};

inline constexpr Unit Hako = {
    .text = "箱",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ip-pako"},
                       {"ni-hako"},
                       {"san-hako"},
                       {"yon-hako"},
                       {"go-hako"},
                       {"rop-pako"},
                       {"nana-hako"},
                       {"hap-pako"},
                       {"kyuu-hako"}}},
            .ten = {"jup-pako", "jip-pako"},
            .hundred = {"ku", {"p-pako"}},
            .thousand = {"", {"-hako"}},
        },
    .hiragana =
        {
            .units = {{{"いっぱこ"},
                       {"にはこ"},
                       {"さんはこ"},
                       {"よんはこ"},
                       {"ごはこ"},
                       {"ろっぱこ"},
                       {"ななはこ"},
                       {"はっぱこ"},
                       {"きゅうはこ"}}},
            .ten = {"じゅっぱこ", "じっぱこ"},
            .hundred = {"く", {"っぱこ"}},
            .thousand = {"", {"はこ"}},
        },
    .kanji = {"箱"},
    .whole = WholeHako,
    .kana = "はこ",
    .counts = "boxes, packs",
    .families = Family::Native | Family::SmallTsu,
};

// --- 袋 (ふくろ): bags, sacks ---
// ひとふくろ, ふたふくろ for 1 and 2 alone; from 3 the Sino-Japanese words with no change.

inline constexpr WholeCount WholeFukuro[] = {
    {1, {"hito-fukuro"}, {"ひとふくろ"}, {"一袋"}},
    {2, {"futa-fukuro"}, {"ふたふくろ"}, {"二袋"}},
};

inline constexpr Unit Fukuro = {
    .text = "袋",
    .most = 9999,
    .romaji =
        {
            .units = {{{"ichi-fukuro"},
                       {"ni-fukuro"},
                       {"san-fukuro"},
                       {"yon-fukuro"},
                       {"go-fukuro"},
                       {"roku-fukuro"},
                       {"nana-fukuro"},
                       {"hachi-fukuro"},
                       {"kyuu-fukuro"}}},
            .ten = {"juu-fukuro"},
            .hundred = {"", {"-fukuro"}},
            .thousand = {"", {"-fukuro"}},
        },
    .hiragana =
        {
            .units = {{{"いちふくろ"},
                       {"にふくろ"},
                       {"さんふくろ"},
                       {"よんふくろ"},
                       {"ごふくろ"},
                       {"ろくふくろ"},
                       {"ななふくろ"},
                       {"はちふくろ"},
                       {"きゅうふくろ"}}},
            .ten = {"じゅうふくろ"},
            .hundred = {"", {"ふくろ"}},
            .thousand = {"", {"ふくろ"}},
        },
    .kanji = {"袋"},
    .whole = WholeFukuro,
    .kana = "ふくろ",
    .counts = "bags, sacks",
    .families = Family::Native | Family::NoChange,
};

// The counters the reading knows, found by their text.
inline constexpr std::array<const Unit*, 65> Counters = {
    &Tsu,  &Nin,        &Hon,     &Hai,   &Hiki,   &Ko,        &Mai,   &Satsu,    &Dai,   &Kai,          &Floor,
    &Sai,  &En,         &Byou,    &Do,    &Bai,    &Ban,       &Banme, &Nen,      &Jikan, &Ninmae,       &Mei,
    &Bu,   &Wa,         &Rin,     &Rei,   &Jou,    &Tatami,    &Go,    &Mon,      &Ka,    &Ken,          &Kyoku,
    &Kan,  &KanVolumes, &Kagetsu, &Kasho, &Kou,    &Ki,        &Kyuu,  &Gen,      &Soku,  &Tou,          &Chaku,
    &Tsuu, &Ten,        &Shuukan, &Sha,   &Seki,   &SekiShips, &Shuu,  &Shoku,    &Tsui,  &TouBuildings, &Teki,
    &Hyou, &Haku,       &Hatsu,   &Ho,    &Funkan, &WaBirds,   &Nichi, &Nichikan, &Hako,  &Fukuro};

}  // namespace reading_units
