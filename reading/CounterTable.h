// The words of the counters: each counter after the last word of a count from 1 to 9999 (つ: 1 to 10), in romaji and
// hiragana, with the forms accepted beside the standard ones. Data only; reading/CounterReading.cpp reads a count
// with it.
//
// The sound changes follow the counter's first sound, as NHK's list of numbers with counters
// (NHKことばのハンドブック) and its pronunciation dictionary (NHK日本語発音アクセント新辞典,
// 2016) give them:
//
//   - h (本, 杯, 匹): p after the small tsu of 1, 6, 8, 10 and 100 (いっぽん, ろっぽん,
//     はっぽん, じゅっぽん, ひゃっぽん); b after the ん of 3 and of the thousands (さんぼん,
//     せんぼん, さんぜんぼん); h elsewhere (にほん, よんほん).
//   - k (個, 回, 階): the small tsu after 1, 6, 8, 10 and 100 (いっこ, ろっこ, はっこ,
//     じゅっこ, ひゃっこ); 階 voices after 3 (さんがい) and, like it, after the thousands.
//   - s (冊, 歳): the small tsu after 1, 8 and 10 (いっさつ, はっさつ, じゅっさつ); 6 and 100
//     keep their words (ろくさつ, ひゃくさつ).
//   - m, d, n, vowels (枚, 台, 人, 円): no change of sound; 4 is よ before 人 and 円 (よにん,
//     よえん).
//   - Native counts: ひとつ … とお (つ reads 1 to 10 only); ひとり, ふたり for 1 and 2 people
//     alone (11 people are じゅういちにん); はたち for 20 years of age alone (120 is
//     ひゃくにじゅっさい).
//
// Accepted beside the standard forms:
//
//   - じっ for じゅっ before every counter that doubles its first sound (じっぽん, じっこ,
//     じっさい, …): the 2010 jōyō kanji table gives 十 the reading ジッ with 「ジュッ」とも;
//     NHK allows both (see reading/TimeTable.h for the sources).
//   - はちかい for はっかい (回, 階): NHK's pronunciation dictionary (2016) reads 8回 ハチカイ,
//     with ハッカイ allowed; 8階 is taken to read as 8回 does. はっかい, the form the
//     textbooks teach, stays the standard one here; both are shown.
//   - さんかい for さんがい (3階): the Agency for Cultural Affairs' survey found over four in
//     ten people saying さんかい, and the dictionaries note 「さんかい」とも; NHK reads
//     さんがい only. After the thousands 階 is がい, かい accepted, as for 3.
//   - ななにん for しちにん (人): NHK's list reads シチ人, and its 2016 dictionary allows
//     ナナニン.
//   - しちまい, しちだい for ななまい, ななだい (枚, 台): NHK's list gives ナナ(シチ).
//   - ろくはい, しちはい for ろっぱい, ななはい (杯): NHK's dictionary gives both forms.
//   - にじゅっさい and にじっさい for はたち (20歳): the number read as every other age is.
//
// Every other 7 is なな and every other 9 is きゅう, as NHK reads them before these counters.
#pragma once

#include <array>

#include "reading/UnitWords.h"

namespace reading_units {

// --- つ: things in general, in the native counts; 1 to 10 only ---

inline constexpr WholeCount WholeTsu[] = {
    {1, {"hitotsu"}, {"ひとつ"}, {"一つ"}},     {2, {"futatsu"}, {"ふたつ"}, {"二つ"}},
    {3, {"mittsu"}, {"みっつ"}, {"三つ"}},      {4, {"yottsu"}, {"よっつ"}, {"四つ"}},
    {5, {"itsutsu"}, {"いつつ"}, {"五つ"}},     {6, {"muttsu"}, {"むっつ"}, {"六つ"}},
    {7, {"nanatsu"}, {"ななつ"}, {"七つ"}},     {8, {"yattsu"}, {"やっつ"}, {"八つ"}},
    {9, {"kokonotsu"}, {"ここのつ"}, {"九つ"}}, {10, {"too"}, {"とお"}, {"十"}},
};

// No words for the rules: every count of つ is a word of its own. (The nine words are
// spelled out: GCC 12 cannot read the default members of a Word in a constant expression
// when the whole array of them is left to its default.)
inline constexpr UnitWords NoUnitWords = {
    .units = {{{}, {}, {}, {}, {}, {}, {}, {}, {}}}, .ten = {}, .hundred = {}, .thousand = {}};

inline constexpr Unit Tsu = {
    .text = "つ",
    .most = 10,
    .romaji = NoUnitWords,
    .hiragana = NoUnitWords,
    .kanji = {"つ"},
    .whole = WholeTsu,
};

// --- 人: people ---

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
};

// --- 本: long things ---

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
                       {"hap-pon"},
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
                       {"はっぽん"},
                       {"きゅうほん"}}},
            .ten = {"じゅっぽん", "じっぽん"},
            .hundred = {"く", {"っぽん"}},
            .thousand = {"", {"ぼん"}},
        },
    .kanji = {"本"},
    .whole = {},
};

// --- 杯: cupfuls ---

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
                       {"hap-pai"},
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
                       {"はっぱい"},
                       {"きゅうはい"}}},
            .ten = {"じゅっぱい", "じっぱい"},
            .hundred = {"く", {"っぱい"}},
            .thousand = {"", {"ばい"}},
        },
    .kanji = {"杯"},
    .whole = {},
};

// --- 匹: small animals ---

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
                       {"hap-piki"},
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
                       {"はっぴき"},
                       {"きゅうひき"}}},
            .ten = {"じゅっぴき", "じっぴき"},
            .hundred = {"く", {"っぴき"}},
            .thousand = {"", {"びき"}},
        },
    .kanji = {"匹"},
    .whole = {},
};

// --- 個: small things ---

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
                       {"hak-ko"},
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
                       {"はっこ"},
                       {"きゅうこ"}}},
            .ten = {"じゅっこ", "じっこ"},
            .hundred = {"く", {"っこ"}},
            .thousand = {"", {"こ"}},
        },
    .kanji = {"個"},
    .whole = {},
};

// --- 枚: flat things ---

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
};

// --- 冊: books ---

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
};

// --- 台: machines and vehicles ---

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
};

// --- 回: times ---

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
};

// --- 階: floors ---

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
            .thousand = {"", {"-gai", "-kai"}},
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
            .thousand = {"", {"がい", "かい"}},
        },
    .kanji = {"階"},
    .whole = {},
};

// --- 歳: years of age ---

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
};

// --- 円: yen ---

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
};

// The counters the reading knows, found by their text.
inline constexpr std::array<const Unit*, 13> Counters = {&Tsu,   &Nin, &Hon, &Hai,   &Hiki, &Ko, &Mai,
                                                         &Satsu, &Dai, &Kai, &Floor, &Sai,  &En};

}  // namespace reading_units
