// The words of the dates of the year: the months (月) and the days of the month (日), in romaji and hiragana, with
// the forms accepted beside the standard ones. Data only; reading/DateReading.cpp reads a date with it.
//
// Where each choice comes from:
//
//   - Months: 4 しがつ, 7 しちがつ, 9 くがつ, the only forms NHK gives (NHKことばのハンドブック,
//     its list of numbers with counters: シチ月) and those of every dictionary; no other
//     form is accepted.
//   - Days: the native words of days 1 to 10 and 20 (ついたち … とおか, はつか) and the
//     よっか of every day ending in 4 (14 じゅうよっか, 24 にじゅうよっか), as NHK reads the
//     days of the calendar; every other day is the number with にち, 7 read しち and 9 read く
//     (17 じゅうしちにち, 19 じゅうくにち), the only forms NHK's list and its pronunciation
//     dictionary (NHK日本語発音アクセント新辞典, 2016) give for them.
//     Accepted beside them: なぬか for なのか (7日), which NHK's list gives in parentheses as
//     allowed. じゅうななにち and じゅうきゅうにち, heard in speech and advertising, are not in
//     NHK's list and not accepted here.
#pragma once

#include "reading/UnitWords.h"

namespace reading_units {

inline constexpr Unit Months = {
    .text = "",
    .most = 12,
    .romaji =
        {
            .units = {{{"ichi-gatsu"},
                       {"ni-gatsu"},
                       {"san-gatsu"},
                       {"shi-gatsu"},
                       {"go-gatsu"},
                       {"roku-gatsu"},
                       {"shichi-gatsu"},
                       {"hachi-gatsu"},
                       {"ku-gatsu"}}},
            .ten = {"juu-gatsu"},
            .hundred = {},  // a month never ends in the hundreds or thousands
            .thousand = {},
        },
    .hiragana =
        {
            .units = {{{"いちがつ"},
                       {"にがつ"},
                       {"さんがつ"},
                       {"しがつ"},
                       {"ごがつ"},
                       {"ろくがつ"},
                       {"しちがつ"},
                       {"はちがつ"},
                       {"くがつ"}}},
            .ten = {"じゅうがつ"},
            .hundred = {},
            .thousand = {},
        },
    .kanji = {"月"},
    .whole = {},
};

inline constexpr WholeCount WholeDays[] = {
    {1, {"tsuitachi"}, {"ついたち"}, {"一日"}},
    {2, {"futsuka"}, {"ふつか"}, {"二日"}},
    {3, {"mikka"}, {"みっか"}, {"三日"}},
    {4, {"yokka"}, {"よっか"}, {"四日"}},
    {5, {"itsuka"}, {"いつか"}, {"五日"}},
    {6, {"muika"}, {"むいか"}, {"六日"}},
    {7, {"nanoka", "nanuka"}, {"なのか", "なぬか"}, {"七日"}},
    {8, {"youka"}, {"ようか"}, {"八日"}},
    {9, {"kokonoka"}, {"ここのか"}, {"九日"}},
    {10, {"tooka"}, {"とおか"}, {"十日"}},
    {20, {"hatsuka"}, {"はつか"}, {"二十日"}},
};

inline constexpr Unit Days = {
    .text = "",
    .most = 31,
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
            .hundred = {},  // a day never ends in the hundreds or thousands
            .thousand = {},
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
            .hundred = {},
            .thousand = {},
        },
    .kanji = {"日"},
    .whole = WholeDays,
};

}  // namespace reading_units
