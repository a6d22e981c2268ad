// The words of the times of day: the hours (時) and minutes (分) of the 24-hour clock, in romaji and hiragana, with
// the forms accepted beside the standard ones. Data only; reading/TimeReading.cpp reads a time with it.
//
// Where each choice comes from:
//
//   - Hours: 4 よじ, 7 しちじ, 9 くじ as NHK reads them (NHKことばのハンドブック, its list of
//     numbers with counters: 時 is シチ時 and ジューシチ時 there, with no other form). 0 is
//     れいじ, as NHK reads 0 (レイ) before a unit.
//     ななじ (and じゅうななじ) is accepted: it is said in station and telephone announcements
//     so that 7 is not heard as いちじ, and learners meet it there.
//   - Minutes: ふん after 2, 5, 7, 9; ぷん after the small tsu and after ん (いっぷん,
//     さんぷん, よんぷん, ろっぷん, はっぷん, じゅっぷん), as NHK and the textbooks read them.
//     Accepted beside them:
//       はちふん for はっぷん: broadcasters read 8分 either way (a radio announcer's note on
//       ふん and ぷん gives はちふん with はっぷん allowed), as NHK's pronunciation dictionary
//       (NHK日本語発音アクセント新辞典, 2016) does for 8回 (ハチカイ, ハッカイ allowed);
//       じっぷん for じゅっぷん: the 2010 jōyō kanji table (常用漢字表) gives 十 the reading
//       ジッ with the note 「ジュッ」とも, NHK has allowed both equally since 1966, and the
//       Agency for Cultural Affairs' survey of Japanese (国語に関する世論調査, 2003) found
//       three in four people saying ジュッピキ for 10匹, so じゅっ is the standard form here and じっ the
//       accepted one, in every unit and counter.
//     さんふん and よんふん, heard more and more, are not accepted: every source above gives ぷん.
#pragma once

#include "reading/UnitWords.h"

namespace reading_units {

inline constexpr WholeCount WholeHours[] = {
    {0, {"rei-ji"}, {"れいじ"}, {"零時"}},
};

inline constexpr Unit Hours = {
    .text = "",
    .most = 23,
    .romaji =
        {
            .units = {{{"ichi-ji"},
                       {"ni-ji"},
                       {"san-ji"},
                       {"yo-ji"},
                       {"go-ji"},
                       {"roku-ji"},
                       {"shichi-ji", "nana-ji"},
                       {"hachi-ji"},
                       {"ku-ji"}}},
            .ten = {"juu-ji"},
            .hundred = {},  // an hour never ends in the hundreds or thousands
            .thousand = {},
        },
    .hiragana =
        {
            .units = {{{"いちじ"},
                       {"にじ"},
                       {"さんじ"},
                       {"よじ"},
                       {"ごじ"},
                       {"ろくじ"},
                       {"しちじ", "ななじ"},
                       {"はちじ"},
                       {"くじ"}}},
            .ten = {"じゅうじ"},
            .hundred = {},
            .thousand = {},
        },
    .kanji = {"時"},
    .whole = WholeHours,
};

inline constexpr Unit Minutes = {
    .text = "",
    .most = 59,
    .romaji =
        {
            .units = {{{"ip-pun"},
                       {"ni-fun"},
                       {"san-pun"},
                       {"yon-pun"},
                       {"go-fun"},
                       {"rop-pun"},
                       {"nana-fun"},
                       {"hap-pun", "hachi-fun"},
                       {"kyuu-fun"}}},
            .ten = {"jup-pun", "jip-pun"},
            .hundred = {},  // a minute never ends in the hundreds or thousands
            .thousand = {},
        },
    .hiragana =
        {
            .units = {{{"いっぷん"},
                       {"にふん"},
                       {"さんぷん"},
                       {"よんぷん"},
                       {"ごふん"},
                       {"ろっぷん"},
                       {"ななふん"},
                       {"はっぷん", "はちふん"},
                       {"きゅうふん"}}},
            .ten = {"じゅっぷん", "じっぷん"},
            .hundred = {},
            .thousand = {},
        },
    .kanji = {"分"},
    .whole = {},
};

}  // namespace reading_units
