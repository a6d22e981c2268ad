// The units of a date, 月 and 日, as rows like the counters' (reading/CounterTable.h). Data only; the days of each
// month are DaysInMonth() of reading/Reading.h.
//
// Months: 4 しがつ, 7 しちがつ, 9 くがつ, the only forms NHK gives (シチ月) [NHK手帳] and those of every dictionary;
// no other form is accepted.
//
// Days: the native words of days 1 to 10 and 20 (ついたち ... とおか, はつか) and the よっか of every day ending in 4
// (じゅうよっか, にじゅうよっか), as NHK reads the days of the calendar; every other day is the number with にち, 7
// read しち and 9 read く (じゅうしちにち, じゅうくにち) [NHK手帳][NHK辞典]. Accepted beside them: なぬか for なのか
// (7日), which NHK's list gives in parentheses [NHK手帳]. じゅうななにち and じゅうきゅうにち, heard in speech and
// advertising, are not in NHK's list and not accepted here.
#pragma once

#include "reading/Words.h"

namespace reading {

inline constexpr Special MonthWords[] = {
    Ending(4, {"し-がつ"}, "NHK手帳"),
    Ending(7, {"しち-がつ"}, "NHK手帳"),
    Ending(9, {"く-がつ"}, "NHK手帳"),
};

inline constexpr Special DayWords[] = {
    Whole(1, {"ついたち"}, "一日", "NHK手帳"),
    Whole(2, {"ふつか"}, "二日", "NHK手帳"),
    Whole(3, {"みっか"}, "三日", "NHK手帳"),
    Whole(4, {"よっか"}, "四日", "NHK手帳"),
    Whole(5, {"いつか"}, "五日", "NHK手帳"),
    Whole(6, {"むいか"}, "六日", "NHK手帳"),
    Whole(7, {"なのか", "なぬか"}, "七日", "NHK手帳"),
    Whole(8, {"ようか"}, "八日", "NHK手帳"),
    Whole(9, {"ここのか"}, "九日", "NHK手帳"),
    Whole(10, {"とおか"}, "十日", "NHK手帳"),
    Whole(20, {"はつか"}, "二十日", "NHK手帳"),
    Ending(4, {"よっか"}, "NHK手帳"),
    Ending(7, {"しち-にち"}, "NHK手帳"),
    Ending(9, {"く-にち"}, "NHK手帳"),
};

inline constexpr Follower Months = {"月", "がつ", "months", SoundFamily::NoChange, 12, MonthWords};
inline constexpr Follower Days = {"日", "にち", "days of the month", SoundFamily::NoChange, 31, DayWords};

}  // namespace reading
