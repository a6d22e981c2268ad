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
  if (value == 0) return 0;
  while (value % 10 == 0) value /= 10;
  return static_cast<int>(IntToStr(value).size());
}

TEST(TopicsTest, LargeNumbersAreDrawnAsTheyComeInLife) {
  TGivenDraws draws;
  for (const TMaximum& maximum : TopicRow(Topic::LargeNumber).Maxima) {
    bool reachedTopPower = false;
    for (int i = 0; i < 2000; ++i) {
      const long long value = std::stoll(TopicRow(Topic::LargeNumber).Draw(draws, maximum.Value));
      ASSERT_GE(value, 10000) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      ASSERT_LE(SignificantDigits(value), 4) << value;
      reachedTopPower |= IntToStr(value).size() == IntToStr(maximum.Value).size();
    }
    EXPECT_TRUE(reachedTopPower) << "never drew at the magnitude of " << maximum.Caption;
  }
}

TEST(TopicsTest, PricesAreDrawnAsShopsMarkThemOrTillsTotalThem) {
  TGivenDraws draws;
  int marked = 0;
  for (const TMaximum& maximum : TopicRow(Topic::Price).Maxima) {
    for (int i = 0; i < 2000; ++i) {
      const long long value = std::stoll(TopicRow(Topic::Price).Draw(draws, maximum.Value));
      ASSERT_GE(value, 100) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      if (SignificantDigits(value) <= 3) ++marked;
    }
  }
  // Most prices are marked ones (298, 1980, 12800): three fourths of the draws and more.
  EXPECT_GT(marked, 5 * 2000 * 7 / 10);
}

// The drill's own draw is one number below maximum + 1: the given draws fail a number at
// or past the bound the draw asks for, so the top must be drawable and no more.
TEST(TopicsTest, TheDrillsOwnDrawIsUniformUpToTheMaximum) {
  TGivenDraws draws{0, 99999, 9};
  EXPECT_EQ(TopicRow(Topic::Number).Draw(draws, 99999), "0");
  EXPECT_EQ(TopicRow(Topic::Number).Draw(draws, 99999), "99999");
  EXPECT_EQ(TopicRow(Topic::Number).Draw(draws, 9), "9");
}

struct FieldCase {
  Topic topic;
  long long value;
  std::string_view field;
};

TEST(TopicsTest, TheFieldShowsGroupsOfFourAndReadsThemBack) {
  const FieldCase cases[] = {
      {Topic::Number, 12345, "12345"},
      {Topic::LargeNumber, 2350000, "235,0000"},
      {Topic::LargeNumber, 100000001, "1,0000,0001"},
      {Topic::LargeNumber, 9'999'9999'9999'9999, "9999,9999,9999,9999"},
      {Topic::LargeNumber, 9999, "9999"},
      {Topic::Price, 1980, "1980円"},
      {Topic::Price, 35000000, "3500,0000円"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(FieldTextOf(c.topic, c.value), c.field) << c.value;
    EXPECT_EQ(ReadableText(c.topic, c.field), IntToStr(c.value)) << c.field;
  }
}

TEST(TopicsTest, OnlyCommasBetweenDigitsAreTakenAway) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"12,345", "12345"},                      // typed in threes: still digits and commas
      {",123", ",123"},                         // a comma first stays, for the reading to refuse
      {"123,", "123,"},                         // and last
      {"1,,2", "1,,2"},                         // and doubled
      {"12 ,3", "12 ,3"},  {"100円", "100円"},  // 円 only closes a price
  };
  for (const auto& [field, readable] : cases) EXPECT_EQ(ReadableText(Topic::LargeNumber, field), readable) << field;
  EXPECT_EQ(ReadableText(Topic::Price, "1,980円"), "1980");
  EXPECT_EQ(ReadableText(Topic::Price, "円"), "");
  EXPECT_EQ(ReadableText(Topic::Number, "1,980"), "1,980") << "the drill's own text is read as it stands";
  EXPECT_TRUE(TakesCharacter(Topic::Price, ','));
  EXPECT_FALSE(TakesCharacter(Topic::Price, '\0')) << "no character is no comma";
  EXPECT_FALSE(TakesCharacter(Topic::Number, ','));
  EXPECT_FALSE(TakesCharacter(Topic::LargeNumber, '.'));
}

TEST(TopicsTest, LongReadingsBreakOnlyAfterAGroupsUnit) {
  const std::string romaji = ReadNumberText("12345678", Script::Romaji, Topic::LargeNumber).text;
  const std::vector<TLineBreak> breaks = GroupBreaksOf(romaji, Script::Romaji);
  ASSERT_EQ(breaks.size(), 1u) << romaji;
  EXPECT_EQ(romaji.substr(0, breaks[0].FirstEnd), "sen ni-hyaku san-juu yon-man");
  EXPECT_EQ(romaji.substr(breaks[0].SecondStart), "go-sen rop-pyaku nana-juu hachi");

  const std::string kanji = ReadNumberText("100010001", Script::Kanji, Topic::LargeNumber).text;
  std::vector<std::string> lines;
  for (const TLineBreak& at : GroupBreaksOf(kanji, Script::Kanji)) lines.push_back(kanji.substr(0, at.FirstEnd));
  EXPECT_EQ(lines, (std::vector<std::string>{"一億", "一億一万"})) << kanji;  // never after the last word
  EXPECT_TRUE(GroupBreaksOf(ReadNumberText("10000", Script::Hiragana, Topic::Price).text, Script::Hiragana).empty())
      << "a price ending in man has no second line to start";
}

TEST(TopicsTest, TheSessionKeepsEachTopicsMaximumAndReadsInIt) {
  TGivenDraws draws;
  TDrillSession session(draws);
  EXPECT_EQ(session.MaximumIndex(), TopicRow(Topic::Number).DefaultMaximum);
  session.SelectMaximum(1);
  const TDrillSession::TActions large = session.SetTopic(Topic::LargeNumber);
  EXPECT_EQ(session.NumberTopic(), Topic::LargeNumber);
  EXPECT_EQ(session.MaximumIndex(), TopicRow(Topic::LargeNumber).DefaultMaximum);
  EXPECT_EQ(session.Menu().CheckedTopic, Topic::LargeNumber);
  ASSERT_TRUE(large.FieldText);
  EXPECT_NE(large.FieldText->find(','), std::string::npos) << "a large number shows its groups: " << *large.FieldText;

  EXPECT_EQ(session.Translate("1,0000,0001").Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "ichi-oku ichi");
  session.SelectMaximum(0);
  const TDrillSession::TActions tooLarge = session.Translate("10000000000000000");
  EXPECT_EQ(tooLarge.Refusal, TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(tooLarge.Message, kTooLargeGroupedMessage);
  EXPECT_EQ(session.Translate("1,,0").Refusal, TDrillSession::TRefusal::NotANumber);

  // Back to the drill's own numbers: the entry left there comes back, and so does the limit.
  session.SetTopic(Topic::Price);
  session.SetTopic(Topic::Number);
  EXPECT_EQ(session.MaximumIndex(), 1);
  EXPECT_EQ(session.Maximum(), 99);
  session.SelectMaximum(2);
  session.SetTopic(Topic::LargeNumber);
  EXPECT_EQ(session.MaximumIndex(), 0) << "the large numbers' entry was lost";
  session.SetTopic(Topic::Number);
  EXPECT_EQ(session.MaximumIndex(), 2);
  const TDrillSession::TActions number = session.Translate("100000");
  EXPECT_EQ(number.Refusal, TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(number.Message, kTooLargeMessage);
  EXPECT_EQ(session.Translate("1,000").Refusal, TDrillSession::TRefusal::NotANumber)
      << "the drill's grammar has no commas";
}

TEST(TopicsTest, ThePriceDrillAsksAReadingAndJudgesTheDigitsByValue) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(Topic::Price);
  session.SelectMaximum(3);
  session.SetMode(TDrillSession::TMode::Write);
  ASSERT_TRUE(session.Drill().Asking());
  const long long asked = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Reading(), ReadNumberText(IntToStr(asked), Script::Romaji, Topic::Price).text);
  EXPECT_LE(asked, 1'000'000);
  EXPECT_EQ(session.Answer(FieldTextOf(Topic::Price, asked)).Refusal, TDrillSession::TRefusal::Accepted)
      << "the field's own form of the number, commas and 円, answers it";
  EXPECT_EQ(session.Caption("T"), "T - 1 of 1 right");

  session.Answer("");
  const long long next = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Answer(IntToStr(next + 1)).Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_NE(session.Help().find(FieldTextOf(Topic::Price, next)), std::string::npos)
      << "a wrong answer names the price asked: " << session.Help();
  EXPECT_EQ(session.Caption("T"), "T - 1 of 2 right");
}

}  // namespace

namespace {

int DaysIn(int month) {
  constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1];
}

TEST(TopicsTest, TimesDatesAndCountsAreDrawnInTheFormTheReadingReads) {
  TGivenDraws draws;
  for (const TMaximum& step : TopicRow(Topic::Time).Maxima) {
    for (int i = 0; i < 500; ++i) {
      const std::string time = TopicRow(Topic::Time).Draw(draws, step.Value);
      ASSERT_EQ(ReadNumberText(time, Script::Romaji, Topic::Time).kind, ReadingOutcome::Kind::Reading) << time;
      ASSERT_EQ(StrToInt(time.substr(time.find(':') + 1)) % step.Value, 0) << time << " at " << step.Caption;
    }
  }
  std::vector<bool> seen(13 * 32, false);
  for (int i = 0; i < 20000; ++i) {
    const std::string date = TopicRow(Topic::Date).Draw(draws, 31);
    ASSERT_EQ(ReadNumberText(date, Script::Romaji, Topic::Date).kind, ReadingOutcome::Kind::Reading) << date;
    const int month = StrToInt(date.substr(0, date.find('/')));
    const int day = StrToInt(date.substr(date.find('/') + 1));
    ASSERT_LE(day, DaysIn(month));
    seen[static_cast<size_t>(month * 32 + day)] = true;
  }
  EXPECT_TRUE(seen[2 * 32 + 29]) << "29 February never drawn";
  EXPECT_TRUE(seen[12 * 32 + 31]);
  for (int i = 0; i < 500; ++i) {
    const std::string early = TopicRow(Topic::Date).Draw(draws, 10);
    ASSERT_LE(StrToInt(early.substr(early.find('/') + 1)), 10) << early;
  }
  int small = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string count = TopicRow(Topic::Counter).Draw(draws, 9999);
    ASSERT_EQ(ReadNumberText(count, Script::Romaji, Topic::Counter).kind, ReadingOutcome::Kind::Reading) << count;
    ASSERT_FALSE(CounterOf(count).empty()) << count;
    if (StrToInt(count.substr(0, count.size() - CounterOf(count).size())) <= 10) ++small;
  }
  EXPECT_GT(small, 2000 / 2) << "counts 1 to 10, where the sound changes are, should come most";
}

TEST(TopicsTest, ACountTypedAloneTakesTheCounterShownAndTimesKeepTheirColon) {
  EXPECT_EQ(ReadableText(Topic::Counter, "21", "本"), "21本");
  EXPECT_EQ(ReadableText(Topic::Counter, "3本", "本"), "3本");
  EXPECT_EQ(ReadableText(Topic::Counter, "", "本"), "") << "nothing typed is no count";
  EXPECT_EQ(ReadableText(Topic::Counter, "2a", "本"), "2a");
  EXPECT_EQ(ReadableText(Topic::Time, "7:45"), "7:45");
  EXPECT_TRUE(TakesCharacter(Topic::Time, ':'));
  EXPECT_TRUE(TakesCharacter(Topic::Date, '/'));
  EXPECT_FALSE(TakesCharacter(Topic::Time, '/'));
  EXPECT_FALSE(TakesCharacter(Topic::Number, ':'));
}

TEST(TopicsTest, AcceptedReadingsAreNamedOnTheHelpLineOfTheReadingDrill) {
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(Topic::Time);
  session.SetScript(Script::Hiragana);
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
  session.SetTopic(Topic::Counter);
  session.SetMode(TDrillSession::TMode::Write);
  const std::string asked = session.Drill().Asked();
  const std::string_view counter = CounterOf(asked);
  ASSERT_FALSE(counter.empty()) << asked;
  EXPECT_EQ(session.Answer(asked.substr(0, asked.size() - counter.size())).Refusal,
            TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - 1 of 1 right");

  session.SetTopic(Topic::Time);
  ASSERT_TRUE(session.Drill().Asking());
  const std::string time = session.Drill().Asked();
  EXPECT_EQ(session.Answer(time).Refusal, TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - 2 of 2 right") << time;
  session.Answer("");
  EXPECT_EQ(session.Answer("7:5").Refusal, TDrillSession::TRefusal::NotANumber) << "not a time: refused, still asked";
  EXPECT_TRUE(session.Drill().Asking());
}

}  // namespace

namespace {

// A megabyte pasted into the field is refused in every topic as in the drill's own: digits
// as too large where a number is read (a count too), anything else as no number.
TEST(TopicsTest, AMegabytePastedIsRefusedInEveryTopic) {
  const std::string digits(1 << 20, '7');
  const std::string junk = std::string(1 << 20, '7') + "x";
  const struct {
    Topic topic;
    TDrillSession::TRefusal digits;
  } cases[] = {
      {Topic::Number, TDrillSession::TRefusal::TooLarge}, {Topic::LargeNumber, TDrillSession::TRefusal::TooLarge},
      {Topic::Price, TDrillSession::TRefusal::TooLarge},  {Topic::Time, TDrillSession::TRefusal::NotANumber},
      {Topic::Date, TDrillSession::TRefusal::NotANumber}, {Topic::Counter, TDrillSession::TRefusal::TooLarge},
  };
  for (const auto& c : cases) {
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SetTopic(c.topic);
    const TDrillSession::TActions actions = session.Translate(digits);
    EXPECT_EQ(actions.Refusal, c.digits) << static_cast<int>(c.topic);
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
  std::vector<Topic> seen;
  for (const TTopicRow& row : kTopics) {
    SCOPED_TRACE(row.Caption);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), row.Id), 0);
    seen.push_back(row.Id);
    EXPECT_EQ(&TopicRow(row.Id), &row);
    ASSERT_FALSE(row.Maxima.empty());
    EXPECT_GE(row.DefaultMaximum, 0);
    EXPECT_LT(static_cast<size_t>(row.DefaultMaximum), row.Maxima.size());
    size_t longest = 0;
    for (int i = 0; i < 2000; ++i) {
      const std::string field = row.FieldText(row.Draw(draws, row.Maxima.back().Value));
      longest = std::max(longest, Characters(field));
    }
    EXPECT_LE(longest, Characters(row.LongestFieldText)) << "the field's font is fitted to a shorter text";
  }
}

}  // namespace
