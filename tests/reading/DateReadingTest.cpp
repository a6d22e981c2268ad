// Tests ReadNumberText(text, script, Topic::Date): every day of the year against hand tables of the months and days,
// worked readings in romaji and kanji, and refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reading/Reading.h"
#include "tests/reading/ReadingTestSupport.h"

namespace {

using namespace reading_tests;

// The months 1 to 12 in hiragana (index 0 unused), written by hand.
const std::array<Forms, 13> MonthKana = {{
    {""},
    {"いちがつ"},
    {"にがつ"},
    {"さんがつ"},
    {"しがつ"},
    {"ごがつ"},
    {"ろくがつ"},
    {"しちがつ"},
    {"はちがつ"},
    {"くがつ"},
    {"じゅうがつ"},
    {"じゅういちがつ"},
    {"じゅうにがつ"},
}};

// The days 1 to 31 in hiragana (index 0 unused), written by hand, with their accepted forms.
const std::array<Forms, 32> DayKana = {{
    {""},
    {"ついたち"},
    {"ふつか"},
    {"みっか"},
    {"よっか"},
    {"いつか"},
    {"むいか"},
    {"なのか", {"なぬか"}},
    {"ようか"},
    {"ここのか"},
    {"とおか"},
    {"じゅういちにち"},
    {"じゅうににち"},
    {"じゅうさんにち"},
    {"じゅうよっか"},
    {"じゅうごにち"},
    {"じゅうろくにち"},
    {"じゅうしちにち"},
    {"じゅうはちにち"},
    {"じゅうくにち"},
    {"はつか"},
    {"にじゅういちにち"},
    {"にじゅうににち"},
    {"にじゅうさんにち"},
    {"にじゅうよっか"},
    {"にじゅうごにち"},
    {"にじゅうろくにち"},
    {"にじゅうしちにち"},
    {"にじゅうはちにち"},
    {"にじゅうくにち"},
    {"さんじゅうにち"},
    {"さんじゅういちにち"},
}};

// The days of each month of a year with 29 February (index 0 unused).
constexpr std::array<int, 13> DaysIn = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Writes the fields without padding, as in "4/7"; the padded forms such as "04/07" have a test of
// their own below.
std::string DateText(int month, int day) { return std::to_string(month) + "/" + std::to_string(day); }

// --- Every day of the year ---

TEST(DateReadingTest, EveryDayOfTheYearInHiraganaMatchesTheHandTables) {
  // Counts the dates that exist, so the sweep cannot pass by skipping some: the total is checked
  // after the loops.
  int days = 0;
  int failures = 0;
  for (int month = 1; month <= 12; ++month) {
    // Runs to 31 in every month, so 372 texts are tried: 366 dates and 6 refusals (2/30, 2/31,
    // 4/31, 6/31, 9/31, 11/31). After 20 failed readings this condition also ends the later months
    // at once, which keeps a broken reader from flooding the log.
    for (int day = 1; day <= 31 && failures < 20; ++day) {
      const std::string text = DateText(month, day);
      if (day > DaysIn[static_cast<std::size_t>(month)]) {
        ExpectRefusal(reading::Topic::Date, text, Kind::NotANumber);
        continue;
      }
      ++days;
      // Both tables carry accepted forms, so the pair must too: 1/7 expects いちがつなのか and also
      // accepts いちがつなぬか.
      const Forms expected =
          Combine(MonthKana[static_cast<std::size_t>(month)], DayKana[static_cast<std::size_t>(day)]);
      if (!ExpectForms(reading::Topic::Date, reading::Script::Hiragana, text, expected)) ++failures;
    }
  }
  // Seven months of 31 days, four of 30 and one of 29: 217 + 120 + 29. It also fails when the
  // failure cap cut the sweep short.
  EXPECT_EQ(days, 366);
}

// No expected text is passed here, so the hand tables are not consulted; the exact blanks and
// hyphens are pinned by the worked romaji readings below.
TEST(DateReadingTest, EveryDayOfTheYearInRomajiSpellsItsHiragana) {
  int failures = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysIn[static_cast<std::size_t>(month)] && failures < 20; ++day) {
      if (!ExpectRomajiSpellsKana(reading::Topic::Date, DateText(month, day))) ++failures;
    }
  }
}

TEST(DateReadingTest, EveryDayOfTheYearInKanjiIsTheMonthAndDayKanji) {
  int failures = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysIn[static_cast<std::size_t>(month)] && failures < 20; ++day) {
      // Kanji needs no day table, because irregular days are written regularly: 4/1 is 四月一日 though
      // it is read ついたち.
      const std::string expected = KanjiOf(month) + "月" + KanjiOf(day) + "日";
      if (!ExpectForms(reading::Topic::Date, reading::Script::Kanji, DateText(month, day), {expected})) ++failures;
    }
  }
}

// 4/7 is used because its day has a second form (なぬか), so comparing the accepted lists means
// something in kana and romaji. Blanks are allowed only in front, and a field has at most two
// digits: "4/1 " and "004/1" are refused below.
TEST(DateReadingTest, TwoDigitFieldsAndLeadingBlanksReadAsTheDate) {
  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome plain = reading::ReadNumberText("4/7", script, reading::Topic::Date);
    for (std::string_view text : {"04/7", "4/07", "04/07", " 4/7", "  04/07"}) {
      const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, reading::Topic::Date);
      EXPECT_EQ(outcome.kind, Kind::Reading) << Visible(text);
      EXPECT_EQ(outcome.text, plain.text) << Visible(text);
      EXPECT_EQ(outcome.accepted, plain.accepted) << Visible(text);
    }
  }
}

// --- Worked readings in romaji and kanji ---

TEST(DateReadingTest, WorkedReadingsInRomaji) {
  // The first string of each entry is the standard reading and the inner list holds the accepted
  // ones. A hyphen ties a unit to the digit before it and a blank parts the groups, so 2/29 is
  // "ni-gatsu ni-juu ku-nichi".
  const struct {
    std::string_view text;
    Forms forms;
  } cases[] = {
      {"4/1", {"shi-gatsu tsuitachi"}},
      {"1/7", {"ichi-gatsu nanoka", {"ichi-gatsu nanuka"}}},
      {"7/17", {"shichi-gatsu juu shichi-nichi"}},
      {"9/19", {"ku-gatsu juu ku-nichi"}},
      {"2/29", {"ni-gatsu ni-juu ku-nichi"}},
      {"10/20", {"juu-gatsu hatsuka"}},
      {"11/14", {"juu ichi-gatsu juu yokka"}},
      {"12/24", {"juu ni-gatsu ni-juu yokka"}},
      {"6/30", {"roku-gatsu san-juu-nichi"}},
      {"8/8", {"hachi-gatsu youka"}},
      {"5/10", {"go-gatsu tooka"}},
      {"3/31", {"san-gatsu san-juu ichi-nichi"}},
  };
  for (const auto& c : cases) ExpectForms(reading::Topic::Date, reading::Script::Romaji, c.text, c.forms);
}

TEST(DateReadingTest, WorkedReadingsInKanjiHaveNoAcceptedForms) {
  const struct {
    std::string_view text;
    std::string_view kanji;
  } cases[] = {
      {"4/1", "四月一日"},     {"1/7", "一月七日"},      {"12/31", "十二月三十一日"},
      {"10/20", "十月二十日"}, {"2/29", "二月二十九日"}, {"11/14", "十一月十四日"},
  };
  // Only a standard form is given, so 1/7 expects 一月七日 with nothing accepted beside it, unlike its
  // romaji.
  for (const auto& c : cases) ExpectForms(reading::Topic::Date, reading::Script::Kanji, c.text, {std::string(c.kanji)});
}

// --- Refusals ---

TEST(DateReadingTest, TextsNotOfTheFormMonthSlashDay) {
  // Near misses of the form: full-width slash or digit, a blank anywhere but in front, a tab, a
  // sign, a third field, three digits even when the value is small, and texts that belong to other
  // topics (7:45, 3本).
  for (std::string_view text :
       {"",     " ",    "/",    "4",        "41",    "4/",    "/1",    "4-1", "4.1", "4／1",  "４/1", "4/1 ", "4 /1",
        "4/ 1", "+4/1", "-4/1", "4/1/2024", "004/1", "4/001", "123/1", "a/1", "4/b", "\t4/1", "7:45", "3本",  "abc"}) {
    ExpectRefusal(reading::Topic::Date, text, Kind::NotANumber);
  }
}

TEST(DateReadingTest, DaysThatNoMonthHasAreNotDates) {
  // These have the right form but no such day exists. A date carries no year, so 2/29 is read and
  // February's refusals begin at 2/30; zero is refused in either field, also as "00".
  for (std::string_view text : {"2/30", "2/31", "4/31", "6/31", "9/31", "11/31", "13/1", "0/1", "1/0", "0/0", "00/00",
                                "1/32", "99/99", "12/32"}) {
    ExpectRefusal(reading::Topic::Date, text, Kind::NotANumber);
  }
}

TEST(DateReadingTest, LongPastesAreRefused) {
  // 1,048,576 digits, far more than an int can hold. They stand in turn as the whole text, after a
  // valid "4/1", which must not be read as a prefix, and as the month before a slash.
  const std::string megabyte(1 << 20, '1');
  ExpectRefusal(reading::Topic::Date, megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Date, "4/1" + megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Date, megabyte + "/1", Kind::NotANumber);
}

}  // namespace
