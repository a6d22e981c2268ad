// The topics' rules without a window: what each draw gives, how numbers stand in the
// field and are read back from it, where a long reading may break, and the session
// switching topics.
#include "drill/Topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drill/DrillSession.h"
#include "drill/Texts.h"
#include "runtime/SysUtils.h"
#include "tests/support/GivenDraws.h"

using GuiTest::TGivenDraws;

namespace {

// The number of significant digits: those left of the trailing zeros.
int SignificantDigits(long long value) {
  // Zero needs its own way out: 0 % 10 is 0 and 0 / 10 is 0 again, so the loop below would not
  // end. For other values the loop strips the trailing zeros, as 12800 goes to 1280 and then 128,
  // which leaves three digits.
  if (value == 0) return 0;
  while (value % 10 == 0) value /= 10;
  return static_cast<int>(IntToStr(value).size());
}

// Checks the range and the roundness of each draw under each maximum of the list. Four significant
// digits is the limit, so 2350000 passes with its three (235), while 12345000 would fail with
// five.
TEST(TopicsTest, LargeNumbersAreDrawnAsTheyComeInLife) {
  TGivenDraws draws;
  for (const TMaximum& maximum : TopicRow(reading::Topic::LargeNumber).Maxima) {
    bool reachedTopPower = false;
    for (int i = 0; i < 2000; ++i) {
      // The draw gives plain digits without the field's commas. std::stoll stops at the first
      // character that is no digit, so it would read 235,0000 as 235, and the lower bound below
      // would then fail.
      const long long value = std::stoll(TopicRow(reading::Topic::LargeNumber).Draw(draws, maximum.Value));
      ASSERT_GE(value, 10000) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      ASSERT_LE(SignificantDigits(value), 4) << value;
      // Compares numbers of digits, not values: one draw as long as the maximum is enough, and the
      // maximum itself need not come up. The flag is kept per maximum, so each entry of the list
      // has to reach its own top magnitude.
      reachedTopPower |= IntToStr(value).size() == IntToStr(maximum.Value).size();
    }
    EXPECT_TRUE(reachedTopPower) << "never drew at the magnitude of " << maximum.Caption;
  }
}

// Two properties are checked together: each price lies between 100 and its maximum, and a large
// share of them is round enough to be a shop's price. The first is asserted per draw, the second
// only over the sum of all draws.
TEST(TopicsTest, PricesAreDrawnAsShopsMarkThemOrTillsTotalThem) {
  TGivenDraws draws;
  // Counted over all the maxima together and held against a fixed bound of 5 * 2000 * 7 / 10 =
  // 7000. The bound does not follow the length of the list or the number of draws in the loop, so
  // a change to either has to change it as well.
  int marked = 0;
  for (const TMaximum& maximum : TopicRow(reading::Topic::Price).Maxima) {
    for (int i = 0; i < 2000; ++i) {
      const long long value = std::stoll(TopicRow(reading::Topic::Price).Draw(draws, maximum.Value));
      ASSERT_GE(value, 100) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      // Trailing zeros do not count: 298, 1980 (198) and 12800 (128) all have three significant
      // digits and are counted, while a total such as 12345 has five and is not.
      if (SignificantDigits(value) <= 3) ++marked;
    }
  }
  // Most prices are marked ones (298, 1980, 12800): three fourths of the draws and more.
  EXPECT_GT(marked, 5 * 2000 * 7 / 10);
}

// The drill's own draw is one number below maximum + 1: the given draws fail a number at
// or past the bound the draw asks for, so the top must be drawable and no more.
TEST(TopicsTest, TheDrillsOwnDrawIsUniformUpToTheMaximum) {
  // The three values are taken in order, one by each call of Draw below. 0 and 99999 are the two
  // ends under the maximum 99999, and 9 is the top under the maximum 9, so the bound is seen to
  // follow the maximum passed.
  TGivenDraws draws{0, 99999, 9};
  EXPECT_EQ(TopicRow(reading::Topic::Number).Draw(draws, 99999), "0");
  EXPECT_EQ(TopicRow(reading::Topic::Number).Draw(draws, 99999), "99999");
  EXPECT_EQ(TopicRow(reading::Topic::Number).Draw(draws, 9), "9");
}

// One row serves both directions: the value must give the field text, and the field text must give
// back the value's plain digits.
struct FieldCase {
  reading::Topic topic;
  long long value;
  std::string_view field;
};

TEST(TopicsTest, TheFieldShowsLargeNumbersInFoursAndPricesInThreesAndReadsThemBack) {
  // The rows include the edges of grouping: 9999 fills one group of four and so gets no comma, 298
  // likewise for threes, and zeros inside a number are kept in their groups, as in 1,0000,0001.
  // The sixteen nines still fit a long long.
  const FieldCase cases[] = {
      {reading::Topic::Number, 12345, "12345"},
      {reading::Topic::LargeNumber, 2350000, "235,0000"},
      {reading::Topic::LargeNumber, 100000001, "1,0000,0001"},
      {reading::Topic::LargeNumber, 9'999'9999'9999'9999, "9999,9999,9999,9999"},
      {reading::Topic::LargeNumber, 9999, "9999"},
      {reading::Topic::Price, 1980, "1,980円"},
      {reading::Topic::Price, 298, "298円"},
      {reading::Topic::Price, 35000000, "35,000,000円"},
  };
  for (const FieldCase& c : cases) {
    // Groups are counted from the right: 2350000 becomes 235,0000 as a large number, and 1980
    // becomes 1,980円 as a price. Number gets neither commas nor a unit.
    EXPECT_EQ(FieldTextOf(c.topic, c.value), c.field) << c.value;
    // The way back has to give exactly what IntToStr gives, since this plain text is what the
    // reader takes. A comma or 円 left over would make a number the field itself showed unreadable.
    EXPECT_EQ(ReadableText(c.topic, c.field), IntToStr(c.value)) << c.field;
  }
}

// Commas go all together or not at all. A text with a misplaced comma keeps its commas, so it is
// refused later instead of being read as a number the user may not have meant: 12,345 is not
// turned into 12345 for large numbers. A price still loses its 円 in that case, as 1,2800円 gives
// 1,2800.
TEST(TopicsTest, CommasAreTakenAwayOnlyWhereTheTopicsGroupsEnd) {
  const struct {
    reading::Topic topic;
    std::string_view field, readable;
  } cases[] = {
      {reading::Topic::LargeNumber, "1,0000,0001", "100000001"},
      {reading::Topic::LargeNumber, " +1,0000", " +10000"},
      {reading::Topic::LargeNumber, "100000000", "100000000"},  // typed without commas: read as typed
      {reading::Topic::LargeNumber, "12,345", "12,345"},        // threes are no groups of large numbers
      {reading::Topic::LargeNumber, "12345,6789", "12345,6789"},
      {reading::Topic::LargeNumber, "1,2,3", "1,2,3"},
      {reading::Topic::LargeNumber, ",123", ",123"},
      {reading::Topic::LargeNumber, "123,", "123,"},
      {reading::Topic::LargeNumber, "1,,2", "1,,2"},
      {reading::Topic::LargeNumber, "100円", "100円"},  // 円 only closes a price
      {reading::Topic::Price, "1,980円", "1980"},
      {reading::Topic::Price, "¥12,800", "12800"},
      {reading::Topic::Price, "\uFFE512,800", "12800"},  // the full-width yen sign
      {reading::Topic::Price, "12800", "12800"},
      {reading::Topic::Price, "1,000,000円", "1000000"},
      {reading::Topic::Price, "1,2800円", "1,2800"},  // fours are no groups of prices
      {reading::Topic::Price, "19,80円", "19,80"},
      {reading::Topic::Price, "円", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableText(c.topic, c.field), c.readable) << c.field;
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Price);
  // The same rule seen through the session: Translate takes the yen sign and the comma away before
  // reading, so ¥1,980 is read as 1980, and 1,2800円 keeps its comma and ends in the price's
  // refusal.
  EXPECT_EQ(session.Translate("¥1,980").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "sen kyuu-hyaku hachi-juu-en");
  EXPECT_EQ(session.Translate("1,2800円").Message, kNotAPriceMessage);
  EXPECT_EQ(ReadableText(reading::Topic::Number, "1,980"), "1,980") << "the drill's own text is read as it stands";
  EXPECT_TRUE(TakesCharacter(reading::Topic::Price, ','));
  // A search through a C string, such as strchr, finds the terminating zero when asked for '\0'.
  // This line keeps such a match from counting as a character the topic takes.
  EXPECT_FALSE(TakesCharacter(reading::Topic::Price, '\0')) << "no character is no comma";
  EXPECT_FALSE(TakesCharacter(reading::Topic::Number, ','));
  EXPECT_FALSE(TakesCharacter(reading::Topic::LargeNumber, '.'));
}

// The lines a break gives, first line and second, and whether it follows a group's unit.
std::vector<std::string> BreaksShown(std::string_view number, reading::Script script, reading::Topic topic) {
  // The text is made from the same number, script and topic as the breaks below. The breaks are
  // byte offsets into exactly this text, so another script or topic would cut in the wrong place
  // or inside a character.
  const std::string reading = reading::ReadNumberText(number, script, topic).text;
  std::vector<std::string> shown;
  for (const TLineBreak& at : LineBreaksOf(number, script, topic)) {
    // The two offsets differ where a blank is dropped. In "sen ni-hyaku" the first line ends at 3
    // and the second starts at 4; in 一億一万一 both are 6, as kanji have no blank between the words
    // and each character takes three bytes.
    shown.push_back(reading.substr(0, at.FirstEnd) + "|" + reading.substr(at.SecondStart) +
                    (at.AfterGroup ? " (group)" : ""));
  }
  return shown;
}

TEST(TopicsTest, LongReadingsBreakBetweenWordsAndKnowTheGroupsEnds) {
  // 12345678 is 1234 and 5678 in groups of four. Its eight words give seven places to break, and
  // only the one after yon-man, where the upper group ends, is marked as a group's end.
  EXPECT_EQ(BreaksShown("12345678", reading::Script::Romaji, reading::Topic::LargeNumber),
            (std::vector<std::string>{
                "sen|ni-hyaku san-juu yon-man go-sen rop-pyaku nana-juu hachi",
                "sen ni-hyaku|san-juu yon-man go-sen rop-pyaku nana-juu hachi",
                "sen ni-hyaku san-juu|yon-man go-sen rop-pyaku nana-juu hachi",
                "sen ni-hyaku san-juu yon-man|go-sen rop-pyaku nana-juu hachi (group)",
                "sen ni-hyaku san-juu yon-man go-sen|rop-pyaku nana-juu hachi",
                "sen ni-hyaku san-juu yon-man go-sen rop-pyaku|nana-juu hachi",
                "sen ni-hyaku san-juu yon-man go-sen rop-pyaku nana-juu|hachi",
            }));
  // Groups of zeros do not add breaks: 100010001 is 1,0001,0001, three words with two breaks. Both
  // follow a unit, 億 and 万, so both are marked.
  EXPECT_EQ(BreaksShown("100010001", reading::Script::Kanji, reading::Topic::LargeNumber),
            (std::vector<std::string>{"一億|一万一 (group)", "一億一万|一 (group)"}));
  EXPECT_EQ(BreaksShown("30000", reading::Script::Hiragana, reading::Topic::Price), (std::vector<std::string>{}))
      << "a price's 円 stays with its word";
  // A time breaks between the hour and the minutes. That is no end of a group of four digits, so
  // the mark is absent.
  EXPECT_EQ(BreaksShown("9:30", reading::Script::Hiragana, reading::Topic::Time),
            (std::vector<std::string>{"くじ|さんじゅっぷん"}));
}

// Each character one unit wide: the lines are the words' characters.
int Units(std::string_view line) {
  // Counts the bytes that begin a character: in UTF-8 the following bytes have the form 10xxxxxx,
  // which the mask 0xC0 turns into 0x80. The mask keeps two bits only, so the result is the same
  // whether char is signed or not. きゅう is nine bytes and three units.
  return static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The sixteen nines make the kana reading 87 units long, with words of three to six units. Units
// stands in for the measuring of a font, so the expected lines can be counted by hand.
TEST(TopicsTest, BalancedLinesMakeTheWidestLineNarrowest) {
  const std::string number = "9999999999999999";
  const std::string kana = reading::ReadNumberText(number, reading::Script::Hiragana, reading::Topic::LargeNumber).text;
  const std::vector<TLineBreak> breaks = LineBreaksOf(number, reading::Script::Hiragana, reading::Topic::LargeNumber);
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    // The lines come back as views, so the text they are cut from is held in a named string for as
    // long as they are used. Passing a temporary here would leave them dangling.
    const std::vector<std::string_view> lines = BalancedLines(kana, breaks, count, Units);
    ASSERT_EQ(lines.size(), static_cast<size_t>(count));
    std::string joined;
    int widest = 0;
    for (const std::string_view line : lines) {
      // Joining without a separator gives back the whole text only because kana has no blanks
      // between words. The same check on romaji would fail, as a blank is dropped at each break.
      joined += line;
      // The widest line is then held against the even share rounded up plus the longest word's six
      // units. For three lines that is (87 + 2) / 3 = 29, and 35 with the word added.
      widest = std::max(widest, Units(line));
    }
    EXPECT_EQ(joined, kana) << "nothing lost, nothing added";
    // No break of the same count does better: the widest is at most the total shared out
    // plus the longest word.
    EXPECT_LE(widest, (Units(kana) + count - 1) / count + Units("きゅうひゃく"));
  }
  // The best three lines are 28, 28 and 31 units wide. Moving the next word, きゅうひゃく, up to the
  // first line would make that one 34, so the first line ends before it.
  EXPECT_EQ(BalancedLines(kana, breaks, 3, Units)[0], "きゅうせんきゅうひゃくきゅうじゅうきゅうちょうきゅうせん");
  // Romaji drops the blank at each break.
  const std::string romaji = reading::ReadNumberText("12345", reading::Script::Romaji).text;
  // Two lines of 15 and 20 characters. Breaking one word later would give 25 for the first line,
  // and one word earlier 28 for the second, so the widest line is narrowest here.
  EXPECT_EQ(BalancedLines(romaji, LineBreaksOf("12345", reading::Script::Romaji, reading::Topic::Number), 2, Units),
            (std::vector<std::string_view>{"ichi-man ni-sen", "san-byaku yon-juu go"}));
  // Three lines need two breaks, and 12 (juu ni) offers one. The answer is then an empty list and
  // not fewer lines, so a caller must look at the size before taking a line.
  EXPECT_TRUE(
      BalancedLines(romaji, LineBreaksOf("12", reading::Script::Romaji, reading::Topic::Number), 3, Units).empty())
      << "two words make no three lines";
}

TEST(TopicsTest, AnAcceptedFormIsToldByTheWordsThatDiffer) {
  struct Row {
    std::string_view number;
    reading::Script script;
    reading::Topic topic;
    std::string_view differing;
  };
  // The mark … stands on the side where shared words were left out. jit-chou opens its reading and
  // has it behind only; じっちょう in the second row stands in the middle and has it on both sides; ななじ
  // differs in the hour alone, so the minutes are left out.
  for (const Row row : {
           Row{"10000100000000", reading::Script::Romaji, reading::Topic::LargeNumber, "jit-chou\u2026"},
           Row{"1010101010101010", reading::Script::Hiragana, reading::Topic::LargeNumber, "\u2026じっちょう\u2026"},
           Row{"7:10", reading::Script::Hiragana, reading::Topic::Time, "ななじ\u2026"},
       }) {
    SCOPED_TRACE(row.number);
    const reading::ReadingOutcome outcome = reading::ReadNumberText(row.number, row.script, row.topic);
    // Stops the row here when there is no accepted form, because accepted[0] below must not be
    // taken from an empty list.
    ASSERT_FALSE(outcome.accepted.empty());
    EXPECT_EQ(DifferingWords(row.number, row.script, row.topic, outcome.text, outcome.accepted[0]), row.differing);
  }
}

// Follows one session through several topics. The chosen entry is kept per topic, so the test
// moves away and back and changes one topic's entry while looking at another's. The limit for
// typed numbers belongs to the topic, not to the entry chosen.
TEST(TopicsTest, TheSessionKeepsEachTopicsMaximumAndReadsInIt) {
  TGivenDraws draws;
  TDrillSession session(draws);
  EXPECT_EQ(session.MaximumIndex(), TopicRow(reading::Topic::Number).DefaultMaximum);
  // Entry 1 is chosen before leaving so that it differs from what the test sets for the large
  // numbers later. Finding 1, and its value 99, on the way back shows that neither the other
  // topic's choice nor a reset has replaced it.
  session.SelectMaximum(1);
  const TDrillSession::TActions large = session.SetTopic(reading::Topic::LargeNumber);
  EXPECT_EQ(session.NumberTopic(), reading::Topic::LargeNumber);
  EXPECT_EQ(session.MaximumIndex(), TopicRow(reading::Topic::LargeNumber).DefaultMaximum);
  EXPECT_EQ(session.Menu().CheckedTopic, reading::Topic::LargeNumber);
  ASSERT_TRUE(large.FieldText);
  EXPECT_NE(large.FieldText->find(','), std::string::npos) << "a large number shows its groups: " << *large.FieldText;

  EXPECT_EQ(session.Translate("1,0000,0001").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "ichi-oku ichi");
  session.SelectMaximum(0);
  // One past the largest readable number: this is 1 with sixteen zeros, and sixteen nines is the
  // longest that is read. It is refused as too large and not as no number, so the message is the
  // one about size.
  const TDrillSession::TActions tooLarge = session.Translate("10000000000000000");
  EXPECT_EQ(tooLarge.Refusal, TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(tooLarge.Message, kTooLargeLargeMessage);
  EXPECT_EQ(session.Translate("1,,0").Refusal, TDrillSession::TRefusal::NotANumber);

  // Back to the drill's own numbers: the entry left there comes back, and so does the limit.
  session.SetTopic(reading::Topic::Price);
  // Comes back by way of Price, not straight from the large numbers, so remembering only the topic
  // left last would not be enough to restore the entry.
  session.SetTopic(reading::Topic::Number);
  EXPECT_EQ(session.MaximumIndex(), 1);
  EXPECT_EQ(session.Maximum(), 99);
  session.SelectMaximum(2);
  session.SetTopic(reading::Topic::LargeNumber);
  EXPECT_EQ(session.MaximumIndex(), 0) << "the large numbers' entry was lost";
  session.SetTopic(reading::Topic::Number);
  EXPECT_EQ(session.MaximumIndex(), 2);
  // 100000 is one above 99999 and too large here, though the large numbers read it. The limit
  // changes back with the topic, and so does the message.
  const TDrillSession::TActions number = session.Translate("100000");
  EXPECT_EQ(number.Refusal, TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(number.Message, kTooLargeMessage);
  EXPECT_EQ(session.Translate("1,000").Refusal, TDrillSession::TRefusal::NotANumber)
      << "the drill's grammar has no commas";
}

// Runs two questions of the writing drill: one answered in the field's own form, one answered
// wrongly with plain digits. Both texts are brought to the same plain digits before they are
// compared, so the way a number is written does not decide the verdict.
TEST(TopicsTest, ThePriceDrillAsksAReadingAndJudgesTheDigitsByValue) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Price);
  session.SelectMaximum(3);
  session.SetMode(TDrillSession::TMode::Write);
  ASSERT_TRUE(session.Drill().Asking());
  const long long asked = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Reading(),
            reading::ReadNumberText(IntToStr(asked), reading::Script::Romaji, reading::Topic::Price).text);
  EXPECT_LE(asked, 1'000'000);
  // Accepted means that the text could be judged, not that it is right. Whether it was right shows
  // in the caption's score here, and the wrong answer further down is Accepted too.
  EXPECT_EQ(session.Answer(FieldTextOf(reading::Topic::Price, asked)).Refusal, TDrillSession::TRefusal::Accepted)
      << "the field's own form of the number, commas and 円, answers it";
  EXPECT_EQ(session.Caption("T"), "T - Prices - romaji - 1 of 1 right");

  // After a verdict an empty answer moves on to the next question and is not counted. The score
  // therefore stands at 2 after the next answer and not at 3.
  session.Answer("");
  const long long next = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Answer(IntToStr(next + 1)).Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_NE(session.Help().find(FieldTextOf(reading::Topic::Price, next)), std::string::npos)
      << "a wrong answer names the price asked: " << session.Help();
  EXPECT_EQ(session.Caption("T"), "T - Prices - romaji - 1 of 2 right");
}

}  // namespace

namespace {

// The month must be 1 to 12, as it indexes the table directly. February has 29 days because the
// dates carry no year, so 2/29 is a day that may be asked.
int DaysIn(int month) {
  constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1];
}

TEST(TopicsTest, TimesDatesAndCountsAreDrawnInTheFormTheReadingReads) {
  TGivenDraws draws;
  for (const TMaximum& step : TopicRow(reading::Topic::Time).Maxima) {
    for (int i = 0; i < 500; ++i) {
      const std::string time = TopicRow(reading::Topic::Time).Draw(draws, step.Value);
      // The draw and the reader are written apart, so each drawn text is read back first. The
      // assertion also guards the lines below, which cut the text at its colon and expect to find
      // one.
      ASSERT_EQ(reading::ReadNumberText(time, reading::Script::Romaji, reading::Topic::Time).kind,
                reading::ReadingOutcome::Kind::Reading)
          << time;
      // For times the value of an entry is the step of the minutes, not an upper limit. With a
      // step of 15, 7:45 passes as 45 % 15 is 0, and 7:40 does not.
      ASSERT_EQ(StrToInt(time.substr(time.find(':') + 1)) % step.Value, 0) << time << " at " << step.Caption;
    }
  }
  // One flag per month and day at month * 32 + day. The largest index is 12 * 32 + 31 = 415, just
  // inside the 13 * 32 = 416 flags, and no two dates share one since a day is below 32.
  std::vector<bool> seen(13 * 32, false);
  // There are 366 dates, so an even draw would give each about 55 times in 20000. That makes it
  // practically certain that 29 February turns up, where a few hundred draws could miss it.
  for (int i = 0; i < 20000; ++i) {
    const std::string date = TopicRow(reading::Topic::Date).Draw(draws, 31);
    ASSERT_EQ(reading::ReadNumberText(date, reading::Script::Romaji, reading::Topic::Date).kind,
              reading::ReadingOutcome::Kind::Reading)
        << date;
    const int month = StrToInt(date.substr(0, date.find('/')));
    const int day = StrToInt(date.substr(date.find('/') + 1));
    // Beyond checking the date, this keeps the index below within the table: a day past the
    // month's end would set another date's flag or none at all.
    ASSERT_LE(day, DaysIn(month));
    seen[static_cast<size_t>(month * 32 + day)] = true;
  }
  EXPECT_TRUE(seen[2 * 32 + 29]) << "29 February never drawn";
  EXPECT_TRUE(seen[12 * 32 + 31]);
  for (int i = 0; i < 500; ++i) {
    // The value passed limits the day and not the month, so only the part after the slash is
    // compared with 10.
    const std::string early = TopicRow(reading::Topic::Date).Draw(draws, 10);
    ASSERT_LE(StrToInt(early.substr(early.find('/') + 1)), 10) << early;
  }
  int small = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string count = TopicRow(reading::Topic::Counter).Draw(draws, kAllCounters);
    ASSERT_EQ(reading::ReadNumberText(count, reading::Script::Romaji, reading::Topic::Counter).kind,
              reading::ReadingOutcome::Kind::Reading)
        << count;
    ASSERT_FALSE(CounterOf(count).empty()) << count;
    // Cuts the counter off by its length in bytes to get the digits: 3本 is four bytes and 本 three,
    // which leaves "3". The check above matters here, for with no counter found the whole text
    // would go to StrToInt.
    if (StrToInt(count.substr(0, count.size() - CounterOf(count).size())) <= 10) ++small;
  }
  EXPECT_GT(small, 2000 / 2) << "counts 1 to 10, where the sound changes are, should come most";
}

// The counter shown is added only to a text of digits alone. One that already has its counter does
// not get a second, an empty one stays empty, and 2a comes through unchanged so that it is refused
// as typed.
TEST(TopicsTest, ACountTypedAloneTakesTheCounterShownAndTimesKeepTheirColon) {
  EXPECT_EQ(ReadableText(reading::Topic::Counter, "21", "本"), "21本");
  EXPECT_EQ(ReadableText(reading::Topic::Counter, "3本", "本"), "3本");
  EXPECT_EQ(ReadableText(reading::Topic::Counter, "", "本"), "") << "nothing typed is no count";
  EXPECT_EQ(ReadableText(reading::Topic::Counter, "2a", "本"), "2a");
  EXPECT_EQ(ReadableText(reading::Topic::Time, "7:45"), "7:45");
  EXPECT_TRUE(TakesCharacter(reading::Topic::Time, ':'));
  EXPECT_TRUE(TakesCharacter(reading::Topic::Date, '/'));
  EXPECT_FALSE(TakesCharacter(reading::Topic::Time, '/'));
  EXPECT_FALSE(TakesCharacter(reading::Topic::Number, ':'));
}

TEST(TopicsTest, AcceptedReadingsAreNamedOnTheHelpLineOfTheReadingDrill) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Time);
  session.SetScript(reading::Script::Hiragana);
  // Two parts of 7:10 can be said in another way: the hour as ななじ and the minutes as じっぷん. The
  // checks below look for each change with the other part left standard, so the line must list
  // whole readings.
  ASSERT_EQ(session.Translate("7:10").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "しちじじゅっぷん");
  const std::string help = session.Help();
  EXPECT_TRUE(help.starts_with("Also right: ")) << help;
  EXPECT_NE(help.find("ななじじゅっぷん"), std::string::npos) << help;
  EXPECT_NE(help.find("しちじじっぷん"), std::string::npos) << help;
  ASSERT_EQ(session.Translate("8:00").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Help(), "") << "8時 has one reading: the window's own help line";
  EXPECT_EQ(session.Translate("25:00").Refusal, TDrillSession::TRefusal::NotANumber);
}

TEST(TopicsTest, TheCountDrillTakesTheCountAloneAndTheTimeDrillTheTime) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Counter);
  session.SetMode(TDrillSession::TMode::Write);
  const std::string asked = session.Drill().Asked();
  const std::string_view counter = CounterOf(asked);
  ASSERT_FALSE(counter.empty()) << asked;
  EXPECT_EQ(session.Answer(asked.substr(0, asked.size() - counter.size())).Refusal,
            TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - Counters - romaji - 1 of 1 right");

  // Changing the topic while writing asks a new question at once and keeps the score. The caption
  // two lines on thus says 2 of 2, with the right answer from the counters still in it.
  session.SetTopic(reading::Topic::Time);
  ASSERT_TRUE(session.Drill().Asking());
  const std::string time = session.Drill().Asked();
  EXPECT_EQ(session.Answer(time).Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - Times - romaji - 2 of 2 right") << time;
  session.Answer("");
  // The minutes need two digits, so 7:5 is refused and not taken as 7:05. A refusal is no verdict:
  // it leaves the question open and gives the user another try.
  EXPECT_EQ(session.Answer("7:5").Refusal, TDrillSession::TRefusal::NotANumber) << "not a time: refused, still asked";
  EXPECT_TRUE(session.Drill().Asking());
}

}  // namespace

namespace {

// A megabyte pasted into the field is refused in every topic as in the drill's own: digits
// as too large where a number is read (a count too), anything else as no number.
TEST(TopicsTest, AMegabytePastedIsRefusedInEveryTopic) {
  const std::string digits(1 << 20, '7');
  // The one bad character stands at the very end, so a check that looked at the start of the text
  // only would call this too large instead of no number.
  const std::string junk = std::string(1 << 20, '7') + "x";
  // A time needs its colon and a date its slash, so bare digits are no number there however many
  // there are. A count takes the counter shown and is then judged by size, like the plain numbers.
  const struct {
    reading::Topic topic;
    TDrillSession::TRefusal digits;
  } cases[] = {
      {reading::Topic::Number, TDrillSession::TRefusal::TooLarge},
      {reading::Topic::LargeNumber, TDrillSession::TRefusal::TooLarge},
      {reading::Topic::Price, TDrillSession::TRefusal::TooLarge},
      {reading::Topic::Time, TDrillSession::TRefusal::NotANumber},
      {reading::Topic::Date, TDrillSession::TRefusal::NotANumber},
      {reading::Topic::Counter, TDrillSession::TRefusal::TooLarge},
  };
  for (const auto& c : cases) {
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SetTopic(c.topic);
    const TDrillSession::TActions actions = session.Translate(digits);
    EXPECT_EQ(actions.Refusal, c.digits) << static_cast<int>(c.topic);
    // A number too large stays in the field so that it can be corrected; what is no number is
    // cleared away. The actions carry a field text only when the field has to change.
    EXPECT_EQ(actions.FieldText.has_value(), c.digits == TDrillSession::TRefusal::NotANumber)
        << "the field is emptied only for no number";
    EXPECT_EQ(session.Translate(junk).Refusal, TDrillSession::TRefusal::NotANumber) << static_cast<int>(c.topic);
    EXPECT_FALSE(session.Translated());
  }
}

}  // namespace

namespace {

// Characters, not bytes: 円 and the counters are three bytes each in UTF-8.
size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// What the window takes from each row holds for what the row's own functions give: the
// default entry is one of the list's, every topic stands once, and the longest field
// text, which the field's font is fitted to, is at least as long as any the draw puts
// there (at its largest maximum; the grouped topics' is the longest number they read,
// which the user may type).
TEST(TopicsTest, EachRowAgreesWithItself) {
  TGivenDraws draws;
  std::vector<reading::Topic> seen;
  for (const TTopicRow& row : kTopics) {
    SCOPED_TRACE(row.Caption);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), row.Id), 0);
    seen.push_back(row.Id);
    // Compares addresses: looking a topic up by its Id must lead to this very row of the table,
    // and not to another with the same values.
    EXPECT_EQ(&TopicRow(row.Id), &row);
    ASSERT_FALSE(row.Maxima.empty());
    EXPECT_GE(row.DefaultMaximum, 0);
    EXPECT_LT(static_cast<size_t>(row.DefaultMaximum), row.Maxima.size());
    size_t longest = 0;
    for (int i = 0; i < 2000; ++i) {
      // Measures what the field really shows: the drawn text goes through FieldText first, which
      // adds the commas and 円 that plain digits lack. Measuring the draw alone would let too short
      // a longest text pass.
      const std::string field = row.FieldText(row.Draw(draws, row.Maxima.back().Value));
      longest = std::max(longest, Characters(field));
    }
    EXPECT_LE(longest, Characters(row.LongestFieldText)) << "the field's font is fitted to a shorter text";
  }
}

}  // namespace

namespace {

// Draws the counter at `index` of CounterList() with the count given (1 to 10) from the
// next draw of "All counters" on.
void GiveCount(TGivenDraws& draws, size_t index, int count) { draws.Give({static_cast<int>(index), count - 1, 1}); }

size_t CounterIndex(std::string_view counter) {
  const auto list = reading::CounterList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].text == counter) return i;
  }
  // ADD_FAILURE marks the test as failed and goes on; an ASSERT could not be used, as it returns
  // without a value. The 0 returned after it only gives the caller a usable index.
  ADD_FAILURE() << "no counter " << counter;
  return 0;
}

// Beyond the drill's own numbers the drawn number is selected, so the first key replaces
// it, a count's digits only; the drill's own field stays as designed.
TEST(TopicsTest, ADrawnNumberIsSelectedSoTheFirstKeyReplacesIt) {
  TGivenDraws draws;
  TDrillSession session(draws);
  EXPECT_FALSE(session.Draw().Selection) << "the drill's own number is not selected";
  session.SetTopic(reading::Topic::Price);
  const TDrillSession::TActions price = session.Draw();
  ASSERT_TRUE(price.FieldText && price.Selection);
  // The selection is counted in bytes, like the size of the text, so 1,980円 is selected as 0 and
  // 8. With a count only the digits are taken, so that typing over them leaves the counter
  // standing.
  EXPECT_EQ(*price.Selection, std::make_pair(size_t{0}, price.FieldText->size())) << *price.FieldText;

  // The draws must be given before the topic is set, because SetTopic draws at once. A count is
  // given as one less, since draws start at 0: the 3 here is given as 2.
  GiveCount(draws, CounterIndex("番目"), 3);
  const TDrillSession::TActions count = session.SetTopic(reading::Topic::Counter);
  ASSERT_TRUE(count.FieldText && count.Selection);
  EXPECT_EQ(*count.FieldText, "3番目");
  EXPECT_EQ(*count.Selection, std::make_pair(size_t{0}, size_t{1})) << "only the count's digits are selected";
}

// A reading on show goes as soon as the field changes, so Enter reads what was typed and
// does not draw over it; in the drill's own numbers Enter still draws the next.
TEST(TopicsTest, EditingTheFieldTakesTheReadingAwaySoEnterReadsWhatWasTyped) {
  TGivenDraws draws;
  TDrillSession session(draws);
  ASSERT_EQ(session.Enter("42").Refusal, TDrillSession::TRefusal::Accepted);
  session.FieldChanged("421");
  EXPECT_TRUE(session.Translated()) << "the drill's own reading stays until Enter draws";
  // The text 43 is not read here: a reading is still on show, and in the drill's own numbers that
  // makes Enter draw. The field text returned is the new number.
  EXPECT_EQ(session.Enter("43").FieldText.has_value(), true) << "Enter draws the next, as designed";

  session.SetTopic(reading::Topic::Time);
  ASSERT_EQ(session.Enter("7:45").Refusal, TDrillSession::TRefusal::Accepted);
  ASSERT_FALSE(session.Reading().empty());
  session.FieldChanged("7:4");
  EXPECT_TRUE(session.Reading().empty());
  EXPECT_FALSE(session.Translated());
  const TDrillSession::TActions typed = session.Enter("9:30");
  EXPECT_FALSE(typed.FieldText) << "the typed time stays in the field";
  EXPECT_EQ(session.Reading(), reading::ReadNumberText("9:30", reading::Script::Romaji, reading::Topic::Time).text);

  // A text pasted is read too, and Enter on it again draws.
  ASSERT_TRUE(session.Translated());
  // No FieldChanged comes before this Enter, so the reading of 9:30 is still on show. The session
  // has to compare the text with the one it read: 12:05 differs and is read, and the same text
  // once more draws the next.
  session.Enter("12:05");
  EXPECT_EQ(session.Reading(), reading::ReadNumberText("12:05", reading::Script::Romaji, reading::Topic::Time).text);
  EXPECT_TRUE(session.Enter("12:05").FieldText) << "Enter on the text read draws the next";
  EXPECT_FALSE(session.Translated());

  // The writing drill's asked reading stays whatever is typed.
  session.SetMode(TDrillSession::TMode::Write);
  const std::string asked = session.Reading();
  session.FieldChanged("5");
  EXPECT_EQ(session.Reading(), asked);
}

// In the writing drill of counters the field keeps the counter, the caret before it; the
// counter alone gives up like an empty field.
TEST(TopicsTest, TheCountersFieldKeepsTheCounterBesideTheTypedCount) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetMode(TDrillSession::TMode::Write);
  // The mode is already Write, so the change of topic below asks a question and uses up these
  // draws. Given after it, they would go to the next question instead.
  GiveCount(draws, CounterIndex("羽"), 6);
  const TDrillSession::TActions asked = session.SetTopic(reading::Topic::Counter);
  ASSERT_EQ(session.Drill().Asked(), "6羽");
  EXPECT_EQ(asked.FieldText, "羽");
  EXPECT_EQ(asked.Selection, std::make_pair(size_t{0}, size_t{0}));
  EXPECT_EQ(session.Answer("6羽").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Verdict(), TWriteDrill::TVerdict::Right);

  GiveCount(draws, CounterIndex("羽"), 3);
  session.Enter("");
  ASSERT_EQ(session.Drill().Asked(), "3羽");
  // Nothing was added to the counter the field offers, so this counts as giving up: the answer is
  // revealed, and the verdict is neither right nor wrong.
  session.Answer("羽");
  EXPECT_EQ(session.Verdict(), TWriteDrill::TVerdict::Revealed);

  GiveCount(draws, CounterIndex("つ"), 2);
  session.Enter("");
  // The refused text holds 羽 while つ is asked. The field gets back the counter of the question and
  // not the one typed, or the next count would be judged with the wrong counter.
  const TDrillSession::TActions refused = session.Answer("x羽");
  EXPECT_EQ(refused.Refusal, TDrillSession::TRefusal::NotANumber);
  EXPECT_EQ(refused.FieldText, "つ") << "the field gets its counter back after the box";
}

// Each refusal says what the topic takes, from the text typed; the drill's own boxes stay.
TEST(TopicsTest, ARefusalSaysWhatTheTopicTakes) {
  // The rows separate wrong form from wrong value. 12:5 does not look like a time and gets the
  // example to follow, while 24:00 has the form and is named as out of range. The text is named
  // without its outer blanks, as " 7:60" shows. For counts, below the range is no number and above
  // it too large, with one message for both.
  const struct {
    reading::Topic topic;
    std::string_view typed;
    TDrillSession::TRefusal refusal;
    std::string message;
  } cases[] = {
      {reading::Topic::Number, "100000", TDrillSession::TRefusal::TooLarge, std::string(kTooLargeMessage)},
      {reading::Topic::Number, "1:00", TDrillSession::TRefusal::NotANumber, std::string(kNotANumberMessage)},
      {reading::Topic::LargeNumber, "1,,0", TDrillSession::TRefusal::NotANumber, std::string(kNotALargeNumberMessage)},
      {reading::Topic::LargeNumber, "1,0000,0000,0000,0000", TDrillSession::TRefusal::TooLarge,
       std::string(kTooLargeLargeMessage)},
      {reading::Topic::Price, "12x", TDrillSession::TRefusal::NotANumber, std::string(kNotAPriceMessage)},
      {reading::Topic::Price, "10000000000000000", TDrillSession::TRefusal::TooLarge,
       std::string(kTooLargePriceMessage)},
      {reading::Topic::Time, "745", TDrillSession::TRefusal::NotANumber, "Type a time as 7:45 (0:00 to 23:59)"},
      {reading::Topic::Time, "12:5", TDrillSession::TRefusal::NotANumber, "Type a time as 7:45 (0:00 to 23:59)"},
      {reading::Topic::Time, "24:00", TDrillSession::TRefusal::NotANumber,
       "24:00 is not a time of the day (0:00 to 23:59)"},
      {reading::Topic::Time, " 7:60", TDrillSession::TRefusal::NotANumber,
       "7:60 is not a time of the day (0:00 to 23:59)"},
      {reading::Topic::Date, "2/30", TDrillSession::TRefusal::NotANumber, "2/30 is not a day of the year"},
      {reading::Topic::Date, "13/1", TDrillSession::TRefusal::NotANumber, "13/1 is not a day of the year"},
      {reading::Topic::Date, "4-1", TDrillSession::TRefusal::NotANumber, "Type a date as month/day, such as 4/1"},
      {reading::Topic::Counter, "11つ", TDrillSession::TRefusal::TooLarge, "つ counts from 1 to 10"},
      {reading::Topic::Counter, "999つ", TDrillSession::TRefusal::TooLarge, "つ counts from 1 to 10"},
      {reading::Topic::Counter, "0本", TDrillSession::TRefusal::NotANumber, "本 counts from 1 to 9999"},
      {reading::Topic::Counter, "1000か月", TDrillSession::TRefusal::TooLarge, "か月 counts from 1 to 999"},
      {reading::Topic::Counter, "3x", TDrillSession::TRefusal::NotANumber, std::string(kNotACountMessage)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each row has a session of its own, so the message can come only from this topic and text and
    // not from a field or reading the row before left.
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SetTopic(c.topic);
    const TDrillSession::TActions actions = session.Translate(c.typed);
    EXPECT_EQ(actions.Refusal, c.refusal);
    EXPECT_EQ(actions.Message, c.message);
  }
}

TEST(TopicsTest, TheWritingDrillRefusesInTheTopicsWordsToo) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Time);
  session.SetMode(TDrillSession::TMode::Write);
  // Digits without a colon are no time, although the plain number drill would read them. The
  // answer takes the same refusal as the reading drill, and the question stays open.
  const TDrillSession::TActions actions = session.Answer("1925");
  EXPECT_EQ(actions.Refusal, TDrillSession::TRefusal::NotANumber);
  EXPECT_EQ(actions.Message, kNotATimeMessage);
  EXPECT_TRUE(session.Drill().Asking());
}

TEST(TopicsTest, TheCaptionsNameTheTopicAndScriptBeyondTheStart) {
  EXPECT_EQ(TopicCaption("Vantu - Numbers", reading::Topic::Number, reading::Script::Romaji), "Vantu - Numbers");
  EXPECT_EQ(TopicCaption("Vantu - Numbers", reading::Topic::Time, reading::Script::Hiragana),
            "Vantu - Numbers - Times - hiragana");
  EXPECT_EQ(TopicCaption("Vantu - Numbers", reading::Topic::Price, reading::Script::Romaji),
            "Vantu - Numbers - Prices - romaji");
  EXPECT_EQ(TopicCaption("Vantu - Numbers", reading::Topic::Number, reading::Script::Kanji), "Vantu - Numbers")
      << "the drill's own numbers keep their caption in every script";
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetMode(TDrillSession::TMode::Write);
  EXPECT_EQ(session.Caption("V"), "V - 0 of 0 right") << "the drill's own caption stays";
  session.SetScript(reading::Script::Kanji);
  session.SetTopic(reading::Topic::Date);
  // The parts come in a fixed order: topic, script, then the score. The script was chosen while
  // the plain numbers were on, where it does not show, and appears once a topic other than those
  // is set.
  EXPECT_EQ(session.Caption("V"), "V - Dates - kanji - 0 of 0 right");
  EXPECT_TRUE(TopicRow(reading::Topic::Number).ListCaption.empty()) << "the window's own list caption";
  for (const TTopicRow& row : kTopics) {
    if (row.Id != reading::Topic::Number) {
      EXPECT_FALSE(row.ListCaption.empty()) << row.Caption;
    }
  }
}

// Each choice of the list draws counters of its family only, and every counter of it;
// counts are mostly 1 to 10, now and then a round hundred or thousand.
TEST(TopicsTest, TheCountersListKeepsOneFamilyOrAll) {
  TGivenDraws draws;
  for (const TMaximum& choice : kCounterChoices) {
    SCOPED_TRACE(choice.Caption);
    std::vector<std::string_view> seen;
    int small = 0, round = 0;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
      const std::string count = DrawCount(draws, choice.Value);
      const std::string_view counter = CounterOf(count);
      const reading::CounterEntry* row = CounterRow(counter);
      // CounterRow gives a pointer that may be null, so this has to stand before the family is
      // read from it. It also proves that the draw made no counter outside the list.
      ASSERT_NE(row, nullptr) << count;
      if (choice.Value != kAllCounters) {
        // An entry's value is the number of its family, with kAllCounters as the one exception
        // that names none. Both sides are compared as long long because the family is an
        // enumeration.
        ASSERT_EQ(static_cast<long long>(row->family), choice.Value) << count;
      }
      ASSERT_EQ(reading::ReadNumberText(count, reading::Script::Hiragana, reading::Topic::Counter).kind,
                reading::ReadingOutcome::Kind::Reading)
          << count;
      if (std::find(seen.begin(), seen.end(), counter) == seen.end()) seen.push_back(counter);
      const int n = StrToInt(count.substr(0, count.size() - counter.size()));
      if (n <= 10) ++small;
      if (n >= 100) ++round;
    }
    const auto all = reading::CounterList();
    const auto inChoice = std::count_if(all.begin(), all.end(), [&](const reading::CounterEntry& entry) {
      return choice.Value == kAllCounters || static_cast<long long>(entry.family) == choice.Value;
    });
    // Equal sizes are enough to show equal sets: the list seen has no duplicates, and each counter
    // in it was checked above to belong to the choice. A missing one can therefore only make it
    // shorter.
    EXPECT_EQ(static_cast<long long>(seen.size()), inChoice) << "a counter of the choice is never drawn";
    // At least three fourths, more than 4500 of the 6000 draws, must be 1 to 10. Counts from 11 to
    // 99 fall into neither tally, so the two need not add up to the number of draws.
    EXPECT_GT(small, kDraws * 3 / 4);
    EXPECT_GT(round, 0) << "no hundreds or thousands drawn";
  }
}

// Every counter reads in every script, in both drills, the count typed alone or with it.
TEST(TopicsTest, EveryCounterWorksInEveryDrillAndScript) {
  const auto list = reading::CounterList();
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].text);
    // If one counter's text ends with another's, both match the end of the count. Taking the
    // shorter would leave part of the counter among the digits, and the count could not be read.
    EXPECT_EQ(CounterOf("2" + std::string(list[i].text)), list[i].text) << "the longest counter is found";
    for (const TScriptRow& script : kScripts) {
      TGivenDraws draws;
      TDrillSession session(draws);
      session.SetScript(script.Id);
      // Fixes the counter before SetTopic draws it. The 3 typed alone below is read with whatever
      // counter is shown, so without this the expected reading would depend on the draw.
      GiveCount(draws, i, 3);
      session.SetTopic(reading::Topic::Counter);
      EXPECT_EQ(session.Enter("3").Refusal, TDrillSession::TRefusal::Accepted);
      EXPECT_EQ(session.Reading(),
                reading::ReadNumberText("3" + std::string(list[i].text), script.Id, reading::Topic::Counter).text);
      // The change to the writing drill asks at once, so its draws are set first. The count is 4
      // and not 3 again, which shows that a new question was drawn and not the old field kept.
      GiveCount(draws, i, 4);
      session.SetMode(TDrillSession::TMode::Write);
      EXPECT_EQ(session.Drill().Asked(), "4" + std::string(list[i].text));
      session.Answer("4" + std::string(list[i].text));
      EXPECT_EQ(session.Verdict(), TWriteDrill::TVerdict::Right);
    }
  }
}

}  // namespace

namespace {

TEST(TopicsTest, TheHelpLineSaysWhatTheCounterCounts) {
  TGivenDraws draws;
  TDrillSession session(draws);
  GiveCount(draws, CounterIndex("本"), 3);
  session.SetTopic(reading::Topic::Counter);
  EXPECT_EQ(session.Help(), "本: long, thin things: pens, bottles, trees");
  session.SetScript(reading::Script::Hiragana);
  session.Enter("");
  // The 8 takes the counter still shown, 本, which turns the reading into はっぽん. The help line then
  // has two parts, the counter's meaning first and the other accepted readings after it.
  session.Enter("8");
  EXPECT_EQ(session.Reading(), "はっぽん");
  EXPECT_TRUE(session.Help().starts_with("本: long, thin things: pens, bottles, trees - Also right: "))
      << session.Help();

  // Given before SetMode, which asks the question at once. The 2 answered below is right only
  // because this fixes the count, and the verdict then replaces the whole help line, the counter's
  // meaning included.
  GiveCount(draws, CounterIndex("頭"), 2);
  session.SetMode(TDrillSession::TMode::Write);
  EXPECT_EQ(session.Help(), "頭: large animals: horses, cows, elephants - " + std::string(kAskingCountHelp));
  session.Answer("2");
  EXPECT_TRUE(session.Help().starts_with("\u25CB Right")) << "the verdict stands alone: " << session.Help();

  session.SetTopic(reading::Topic::Time);
  EXPECT_EQ(session.Help(), kAskingTimeHelp) << "no counter beyond counters";
}

}  // namespace

namespace {

// はん for the half hour, しちふん for :07 and ぜろじ for midnight are accepted forms of the
// reading: the help line of the reading drill names them.
TEST(TopicsTest, TheHalfHourAndOtherAcceptedTimesShowOnTheHelpLine) {
  const struct {
    std::string_view time, shown;
  } cases[] = {{"9:30", "ku-ji han"}, {"4:07", "yo-ji shichi-fun"}, {"0:00", "zero-ji"}};
  for (const auto& c : cases) {
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SetTopic(reading::Topic::Time);
    ASSERT_EQ(session.Translate(c.time).Refusal, TDrillSession::TRefusal::Accepted) << c.time;
    // Searches within the line instead of comparing all of it, because a time may have several
    // accepted forms. For 9:30 only ku-ji han matters here, beside whatever else is listed.
    EXPECT_NE(session.Help().find(c.shown), std::string::npos) << c.time << ": " << session.Help();
  }
}

}  // namespace
