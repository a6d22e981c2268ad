// Tests ReadNumberText(text, script, Topic::Time): every time of the day against hand tables of the hours and minutes,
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

// The hours 0 to 23 in hiragana, written by hand, with their accepted forms.
const std::array<Forms, 24> HourKana = {{
    {"れいじ", {"ぜろじ"}},
    {"いちじ"},
    {"にじ"},
    {"さんじ"},
    {"よじ"},
    {"ごじ"},
    {"ろくじ"},
    {"しちじ", {"ななじ"}},
    {"はちじ"},
    {"くじ"},
    {"じゅうじ"},
    {"じゅういちじ"},
    {"じゅうにじ"},
    {"じゅうさんじ"},
    {"じゅうよじ"},
    {"じゅうごじ"},
    {"じゅうろくじ"},
    {"じゅうしちじ", {"じゅうななじ"}},
    {"じゅうはちじ"},
    {"じゅうくじ"},
    {"にじゅうじ"},
    {"にじゅういちじ"},
    {"にじゅうにじ"},
    {"にじゅうさんじ"},
}};

// The minutes 1 to 59 in hiragana (index 0 unused: ":00" reads the hour alone), written
// by hand, with their accepted forms.
const std::array<Forms, 60> MinuteKana = {{
    {""},
    {"いっぷん"},
    {"にふん"},
    {"さんぷん"},
    {"よんぷん"},
    {"ごふん"},
    {"ろっぷん"},
    {"ななふん", {"しちふん"}},
    {"はっぷん", {"はちふん"}},
    {"きゅうふん"},
    {"じゅっぷん", {"じっぷん"}},
    {"じゅういっぷん"},
    {"じゅうにふん"},
    {"じゅうさんぷん"},
    {"じゅうよんぷん"},
    {"じゅうごふん"},
    {"じゅうろっぷん"},
    {"じゅうななふん"},
    {"じゅうはっぷん", {"じゅうはちふん"}},
    {"じゅうきゅうふん"},
    {"にじゅっぷん", {"にじっぷん"}},
    {"にじゅういっぷん"},
    {"にじゅうにふん"},
    {"にじゅうさんぷん"},
    {"にじゅうよんぷん"},
    {"にじゅうごふん"},
    {"にじゅうろっぷん"},
    {"にじゅうななふん"},
    {"にじゅうはっぷん", {"にじゅうはちふん"}},
    {"にじゅうきゅうふん"},
    {"さんじゅっぷん", {"さんじっぷん", "はん"}},
    {"さんじゅういっぷん"},
    {"さんじゅうにふん"},
    {"さんじゅうさんぷん"},
    {"さんじゅうよんぷん"},
    {"さんじゅうごふん"},
    {"さんじゅうろっぷん"},
    {"さんじゅうななふん"},
    {"さんじゅうはっぷん", {"さんじゅうはちふん"}},
    {"さんじゅうきゅうふん"},
    {"よんじゅっぷん", {"よんじっぷん"}},
    {"よんじゅういっぷん"},
    {"よんじゅうにふん"},
    {"よんじゅうさんぷん"},
    {"よんじゅうよんぷん"},
    {"よんじゅうごふん"},
    {"よんじゅうろっぷん"},
    {"よんじゅうななふん"},
    {"よんじゅうはっぷん", {"よんじゅうはちふん"}},
    {"よんじゅうきゅうふん"},
    {"ごじゅっぷん", {"ごじっぷん"}},
    {"ごじゅういっぷん"},
    {"ごじゅうにふん"},
    {"ごじゅうさんぷん"},
    {"ごじゅうよんぷん"},
    {"ごじゅうごふん"},
    {"ごじゅうろっぷん"},
    {"ごじゅうななふん"},
    {"ごじゅうはっぷん", {"ごじゅうはちふん"}},
    {"ごじゅうきゅうふん"},
}};

// "H:MM" of an hour and a minute.
std::string TimeText(int hour, int minute) {
  // Only the minutes are padded: hour 7 and minute 5 give "7:05", never "07:05". Hours written
  // with a leading zero have their own test below.
  return std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
}

// The hiragana of a time from the hand tables: the hour alone at :00, else the hour and
// the minutes with every combination of their forms.
Forms ExpectedKana(int hour, int minute) {
  // std::array's operator[] does not check its index, so callers must keep to hours 0 to 23 and
  // minutes 0 to 59, as the loops below do.
  const Forms& hourForms = HourKana[static_cast<std::size_t>(hour)];
  // Returning here keeps the empty placeholder at index 0 of MinuteKana out of the combinations.
  if (minute == 0) return hourForms;
  // 7:30 has two hour forms and three minute forms, so six readings are expected: one standard and
  // five accepted, the same six that HalfPastSevenMinutesAndZeroHour spells out by hand.
  return Combine(hourForms, MinuteKana[static_cast<std::size_t>(minute)]);
}

// --- Every time of the day ---

TEST(TimeReadingTest, EveryTimeOfTheDayInHiraganaMatchesTheHandTables) {
  // One broken rule could fail a large share of the 1440 times, so the count stops the checks at
  // 20. The outer loop still runs on, but its inner loop then ends at once. The count is never
  // asserted on: a mismatch has to be reported by ExpectForms itself.
  int failures = 0;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60 && failures < 20; ++minute) {
      if (!ExpectForms(reading::Topic::Time, reading::Script::Hiragana, TimeText(hour, minute),
                       ExpectedKana(hour, minute)))
        ++failures;
    }
  }
}

// No expected spelling is passed here, only the topic and the text. Exact romaji, with its hyphens
// and blanks, is pinned by the worked cases further down.
TEST(TimeReadingTest, EveryTimeOfTheDayInRomajiSpellsItsHiragana) {
  int failures = 0;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60 && failures < 20; ++minute) {
      if (!ExpectRomajiSpellsKana(reading::Topic::Time, TimeText(hour, minute))) ++failures;
    }
  }
}

// Kanji show no sound changes, so the expected text can be put together by rule instead of taken
// from a table: 7:45 is 七 + 時 + 四十五 + 分. Passing one string in the braces also expects that there
// are no accepted forms.
TEST(TimeReadingTest, EveryTimeOfTheDayInKanjiIsTheHourAndMinuteKanji) {
  int failures = 0;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60 && failures < 20; ++minute) {
      // At minute 0 nothing follows 時, so 20:00 is 二十時 with no minutes part.
      const std::string expected = KanjiOf(hour) + "時" + (minute == 0 ? "" : KanjiOf(minute) + "分");
      if (!ExpectForms(reading::Topic::Time, reading::Script::Kanji, TimeText(hour, minute), {expected})) ++failures;
    }
  }
}

// The plain "7:05" serves as the reference: a leading zero, blanks in front, or both together must
// change neither the reading nor its accepted forms.
TEST(TimeReadingTest, TwoDigitHoursAndLeadingBlanksReadAsTheTime) {
  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome plain = reading::ReadNumberText("7:05", script, reading::Topic::Time);
    for (std::string_view text : {"07:05", " 7:05", "   07:05"}) {
      const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, reading::Topic::Time);
      // The kind is checked on its own because comparing with the plain outcome would also succeed
      // if both texts were refused alike.
      EXPECT_EQ(outcome.kind, Kind::Reading) << Visible(text);
      EXPECT_EQ(outcome.text, plain.text) << Visible(text);
      EXPECT_EQ(outcome.accepted, plain.accepted) << Visible(text);
    }
  }
}

// --- Worked readings in romaji and kanji ---

TEST(TimeReadingTest, WorkedReadingsInRomaji) {
  // In each Forms the standard reading comes first and the accepted ones follow in inner braces.
  // Tens and ones are separate words, and 時 or 分 hangs by a hyphen on the last of them: 12:11 is
  // "juu ni-ji juu ip-pun". The cases favour sound changes (ip-pun, rop-pun, hap-pun, jup-pun) and
  // the irregular hours yo-ji, shichi-ji and ku-ji.
  const struct {
    std::string_view text;
    Forms forms;
  } cases[] = {
      {"7:45", {"shichi-ji yon-juu go-fun", {"nana-ji yon-juu go-fun"}}},
      {"0:00", {"rei-ji", {"zero-ji"}}},
      {"0:01", {"rei-ji ip-pun", {"zero-ji ip-pun"}}},
      {"4:03", {"yo-ji san-pun"}},
      {"9:04", {"ku-ji yon-pun"}},
      {"14:06", {"juu yo-ji rop-pun"}},
      {"10:00", {"juu-ji"}},
      {"20:38", {"ni-juu-ji san-juu hap-pun", {"ni-juu-ji san-juu hachi-fun"}}},
      {"12:11", {"juu ni-ji juu ip-pun"}},
      {"7:10", {"shichi-ji jup-pun", {"nana-ji jup-pun", "shichi-ji jip-pun", "nana-ji jip-pun"}}},
      {"17:20",
       {"juu shichi-ji ni-jup-pun", {"juu nana-ji ni-jup-pun", "juu shichi-ji ni-jip-pun", "juu nana-ji ni-jip-pun"}}},
      {"23:59", {"ni-juu san-ji go-juu kyuu-fun"}},
      {"19:07", {"juu ku-ji nana-fun", {"juu ku-ji shichi-fun"}}},
  };
  for (const auto& c : cases) ExpectForms(reading::Topic::Time, reading::Script::Romaji, c.text, c.forms);
}

// Times with several spoken forms still have a single kanji form: 7:10 has four readings in romaji
// but only 七時十分 here.
TEST(TimeReadingTest, WorkedReadingsInKanjiHaveNoAcceptedForms) {
  const struct {
    std::string_view text;
    std::string_view kanji;
  } cases[] = {
      {"7:45", "七時四十五分"}, {"0:00", "零時"},        {"0:30", "零時三十分"},        {"7:10", "七時十分"},
      {"10:10", "十時十分"},    {"14:08", "十四時八分"}, {"23:59", "二十三時五十九分"}, {"20:00", "二十時"},
  };
  for (const auto& c : cases) ExpectForms(reading::Topic::Time, reading::Script::Kanji, c.text, {std::string(c.kanji)});
}

// The forms accepted beside the standard ones that are not rules of sound: はん for every :30, しちふん for :07
// only (not :17), ぜろじ beside れいじ; combined with the hour's forms, the hour's changing fastest.
TEST(TimeReadingTest, HalfPastSevenMinutesAndZeroHour) {
  // The order of the accepted forms follows from numbering minute form times hour forms plus hour
  // form. For 7:30, しちじはん is minute form 2 and hour form 0, so 2 * 2 + 0 = 4, the fifth reading
  // and the fourth accepted one. 4:17 and 9:31 sit beside 4:07 and 9:30 to show that しちふん and はん
  // do not spread to their neighbours, and 20:00 shows that ぜろ belongs to hour 0 alone.
  const struct {
    std::string_view text;
    Forms romaji;
    Forms kana;
  } cases[] = {
      {"9:30",
       {"ku-ji san-jup-pun", {"ku-ji san-jip-pun", "ku-ji han"}},
       {"くじさんじゅっぷん", {"くじさんじっぷん", "くじはん"}}},
      {"7:30",
       {"shichi-ji san-jup-pun",
        {"nana-ji san-jup-pun", "shichi-ji san-jip-pun", "nana-ji san-jip-pun", "shichi-ji han", "nana-ji han"}},
       {"しちじさんじゅっぷん",
        {"ななじさんじゅっぷん", "しちじさんじっぷん", "ななじさんじっぷん", "しちじはん", "ななじはん"}}},
      {"0:30",
       {"rei-ji san-jup-pun",
        {"zero-ji san-jup-pun", "rei-ji san-jip-pun", "zero-ji san-jip-pun", "rei-ji han", "zero-ji han"}},
       {"れいじさんじゅっぷん",
        {"ぜろじさんじゅっぷん", "れいじさんじっぷん", "ぜろじさんじっぷん", "れいじはん", "ぜろじはん"}}},
      {"4:07", {"yo-ji nana-fun", {"yo-ji shichi-fun"}}, {"よじななふん", {"よじしちふん"}}},
      {"4:17", {"yo-ji juu nana-fun"}, {"よじじゅうななふん"}},
      {"0:00", {"rei-ji", {"zero-ji"}}, {"れいじ", {"ぜろじ"}}},
      {"20:00", {"ni-juu-ji"}, {"にじゅうじ"}},
      {"9:31", {"ku-ji san-juu ip-pun"}, {"くじさんじゅういっぷん"}},
  };
  for (const auto& c : cases) {
    // The romaji and kana lists of a case run in parallel, so a form added to one needs its
    // partner at the same place in the other.
    ExpectForms(reading::Topic::Time, reading::Script::Romaji, c.text, c.romaji);
    ExpectForms(reading::Topic::Time, reading::Script::Hiragana, c.text, c.kana);
  }
}

// --- Refusals ---

TEST(TimeReadingTest, TextsNotOfTheFormHourColonTwoDigitMinutes) {
  // The form is one or two ASCII digits, an ASCII colon and exactly two digits, with blanks
  // allowed only in front. Hence "007:45" is refused although "07:05" is read, and a tab, a
  // full-width digit or colon, or a blank after the time is refused too. "3本" and "4/1" are texts
  // of other topics.
  for (std::string_view text :
       {"",       " ",    ":",     "7",       "12",    "745",   "7:5",   "7:",    ":45",   "7:456",
        "007:45", "7.45", "7-45",  "7：45",   "７:45", "7:45 ", "7 :45", "7: 45", "+7:45", "-7:45",
        "\t7:45", "7:4a", "a7:45", "7:45:00", "1:2:3", "abc",   "3本",   "4/1"}) {
    ExpectRefusal(reading::Topic::Time, text, Kind::NotANumber);
  }
}

// Well-formed texts with values out of range get the same kind as malformed ones. 24:00 and 7:60
// are the first values past each limit, so midnight is written only as 0:00.
TEST(TimeReadingTest, TimesPastTheDayAreNotTimes) {
  for (std::string_view text : {"24:00", "25:00", "99:99", "7:60", "23:60", "0:99", "24:01"}) {
    ExpectRefusal(reading::Topic::Time, text, Kind::NotANumber);
  }
}

TEST(TimeReadingTest, LongPastesAreRefused) {
  // 1 << 20 is 1,048,576 characters. The three refusals put the trouble in different places: no
  // colon at all, a valid time followed by a long tail, and a valid time after long blanks spoiled
  // by its last character.
  const std::string megabyte(1 << 20, '7');
  ExpectRefusal(reading::Topic::Time, megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Time, "7:45" + megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Time, std::string(1 << 20, ' ') + "7:45x", Kind::NotANumber);
  // Blanks in front are allowed however many.
  EXPECT_EQ(
      reading::ReadNumberText(std::string(1 << 20, ' ') + "7:45", reading::Script::Kanji, reading::Topic::Time).text,
      "七時四十五分");
}

TEST(TimeReadingTest, ReadsOnlyTheCharactersInTheView) {
  // The views cut into a longer buffer, so a read past either end would change the result. The
  // first five characters are "17:45" with a 9 right behind them, and four from index 1 are "7:45"
  // with a 1 in front. The first three are "17:", whose minutes lie in the buffer but outside the
  // view, so they must not be found.
  constexpr std::string_view buffer = "17:459";
  ExpectForms(reading::Topic::Time, reading::Script::Kanji, buffer.substr(0, 5), {"十七時四十五分"});
  ExpectForms(reading::Topic::Time, reading::Script::Kanji, buffer.substr(1, 4), {"七時四十五分"});
  ExpectRefusal(reading::Topic::Time, buffer.substr(0, 3), Kind::NotANumber);
}

}  // namespace
