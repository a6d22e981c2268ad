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

#include <array>
#include <cstddef>
#include <string_view>

#include "reading/Words.h"

namespace reading {

inline constexpr Special MonthWords[] = {
    Ending(4, {"し-がつ"}, "NHK手帳"),
    Ending(7, {"しち-がつ"}, "NHK手帳"),
    Ending(9, {"く-がつ"}, "NHK手帳"),
};

// The native words of the days, held once: 1 to 10 and 20 (ついたち ... とおか, はつか), なぬか accepted beside なのか
// [NHK手帳][常用: 付表, はつか]. The date's 日 reads them all (below); the counters 日 and 日間
// (reading/CounterTable.h) read them from 2 on, 日間 with かん after each. Every count ending in 4 says the よっか of 4
// (じゅうよっか).
struct NativeDay {
  int day;
  Forms kana;
  std::string_view kanji;
  std::string_view source;
};
inline constexpr NativeDay NativeDays[] = {
    {1, {"ついたち"}, "一日", "NHK手帳"},         {2, {"ふつか"}, "二日", "NHK手帳"},
    {3, {"みっか"}, "三日", "NHK手帳"},           {4, {"よっか"}, "四日", "NHK手帳"},
    {5, {"いつか"}, "五日", "NHK手帳"},           {6, {"むいか"}, "六日", "NHK手帳"},
    {7, {"なのか", "なぬか"}, "七日", "NHK手帳"}, {8, {"ようか"}, "八日", "NHK手帳"},
    {9, {"ここのか"}, "九日", "NHK手帳"},         {10, {"とおか"}, "十日", "NHK手帳"},
    {20, {"はつか"}, "二十日", "NHK手帳, 常用"},
};
inline constexpr std::size_t NativeDayCount = sizeof(NativeDays) / sizeof(NativeDays[0]);

// A native day's word with what a unit adds after it, made at compile time.
struct DayText {
  std::array<char, 24> bytes = {};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {bytes.data(), size}; }
};
constexpr DayText Joined(std::string_view word, std::string_view ending) {
  DayText text;
  for (char c : word) text.bytes[text.size++] = c;
  for (char c : ending) text.bytes[text.size++] = c;
  return text;
}

// Every native day's forms and kanji with `ending` after the kana and `kanjiEnding` after the kanji.
struct NativeDayTexts {
  std::array<std::array<DayText, 2>, NativeDayCount> kana = {};
  std::array<DayText, NativeDayCount> kanji = {};
};
constexpr NativeDayTexts NativeDaysWith(std::string_view ending, std::string_view kanjiEnding) {
  NativeDayTexts texts;
  for (std::size_t i = 0; i < NativeDayCount; ++i) {
    for (std::size_t f = 0; f < NativeDays[i].kana.Count(); ++f)
      texts.kana[i][f] = Joined(NativeDays[i].kana[f], ending);
    texts.kanji[i] = Joined(NativeDays[i].kanji, kanjiEnding);
  }
  return texts;
}

// A unit's words of its own for counts of days: the native days from `First` on as whole counts (`texts`, made by
// NativeDaysWith with the unit's ending), 4 among them only where `WholeFour` (the counters read 4 as they read 14,
// by the ending), the よっか of 4 as the last word of every count ending in 4, then `endings`, the unit's other last
// words.
template <int First, bool WholeFour, std::size_t EndingCount>
constexpr auto NativeDayWords(const NativeDayTexts& texts, const std::array<Special, EndingCount>& endings) {
  constexpr std::size_t wholes = [] {
    std::size_t count = 0;
    for (const NativeDay& native : NativeDays) count += native.day >= First && (WholeFour || native.day != 4) ? 1 : 0;
    return count;
  }();
  std::array<Special, wholes + 1 + EndingCount> words = {};
  std::size_t at = 0;
  for (std::size_t i = 0; i < NativeDayCount; ++i) {
    const NativeDay& native = NativeDays[i];
    if (native.day == 4) words[wholes] = Ending(4, {texts.kana[i][0].View()}, native.source);
    if (native.day < First || (!WholeFour && native.day == 4)) continue;
    const Forms kana = {texts.kana[i][0].View(), texts.kana[i][1].View()};
    words[at++] = Whole(native.day, kana, texts.kanji[i].View(), native.source);
  }
  for (std::size_t i = 0; i < EndingCount; ++i) words[wholes + 1 + i] = endings[i];
  return words;
}

inline constexpr NativeDayTexts DayTexts = NativeDaysWith("", "");
inline constexpr auto DayWords = NativeDayWords<1, true>(DayTexts, std::array{
                                                                       Ending(7, {"しち-にち"}, "NHK手帳"),
                                                                       Ending(9, {"く-にち"}, "NHK手帳"),
                                                                   });

inline constexpr Follower Months = {"月", "がつ", "months", SoundFamily::NoChange, 12, MonthWords};
inline constexpr Follower Days = {"日", "にち", "days of the month", SoundFamily::NoChange, 31, DayWords};

}  // namespace reading
