// The topics' rules without a window: what each draw gives, how numbers stand in the
// field and are read back from it, where a long reading may break, and the session
// switching topics.
#include "drill/Topics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/SysUtils.h"
#include "drill/DrillSession.h"
#include "drill/Texts.h"

namespace {

// The number of significant digits: those left of the trailing zeros.
int SignificantDigits(long long value) {
  if (value == 0) return 0;
  while (value % 10 == 0) value /= 10;
  return static_cast<int>(IntToStr(value).size());
}

TEST(TopicsTest, LargeNumbersAreDrawnAsTheyComeInLife) {
  RandSeed = 1;
  for (const TMaximum& maximum : MaximaOf(Topic::LargeNumber)) {
    bool reachedTopPower = false;
    for (int i = 0; i < 2000; ++i) {
      const long long value = DrawNumber(Topic::LargeNumber, maximum.Value);
      ASSERT_GE(value, 10000) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      ASSERT_LE(SignificantDigits(value), 4) << value;
      reachedTopPower |= IntToStr(value).size() == IntToStr(maximum.Value).size();
    }
    EXPECT_TRUE(reachedTopPower) << "never drew at the magnitude of " << maximum.Caption;
  }
}

TEST(TopicsTest, PricesAreDrawnAsShopsMarkThemOrTillsTotalThem) {
  RandSeed = 2;
  int marked = 0;
  for (const TMaximum& maximum : MaximaOf(Topic::Price)) {
    for (int i = 0; i < 2000; ++i) {
      const long long value = DrawNumber(Topic::Price, maximum.Value);
      ASSERT_GE(value, 100) << maximum.Caption;
      ASSERT_LE(value, maximum.Value) << maximum.Caption;
      if (SignificantDigits(value) <= 3) ++marked;
    }
  }
  // Most prices are marked ones (298, 1980, 12800): three fourths of the draws and more.
  EXPECT_GT(marked, 5 * 2000 * 7 / 10);
}

TEST(TopicsTest, TheDrillsOwnDrawIsUniformUpToTheMaximum) {
  for (const int value : {0, 99999}) {
    RandSeed = 0;
    while (true) {
      const std::uint32_t seed = RandSeed;
      if (Random(100000) == value) {
        RandSeed = seed;
        break;
      }
    }
    EXPECT_EQ(DrawNumber(Topic::Number, 99999), value);
  }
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
  TDrillSession session;
  session.SetTopic(Topic::LargeNumber, 1);
  EXPECT_EQ(session.NumberTopic(), Topic::LargeNumber);
  EXPECT_EQ(session.MaximumIndex(), DefaultMaximumOf(Topic::LargeNumber));
  EXPECT_EQ(session.Menu().CheckedTopic, Topic::LargeNumber);
  EXPECT_NE(session.Field().Text.find(','), std::string::npos) << "a large number shows its groups";

  EXPECT_EQ(session.Translate("1,0000,0001"), TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "ichi-oku ichi");
  session.Draw(MaximaOf(Topic::LargeNumber)[0].Value);
  EXPECT_EQ(session.Translate("10000000000000000"), TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(TooLargeMessageOf(Topic::LargeNumber), kTooLargeGroupedMessage);
  EXPECT_EQ(session.Translate("1,,0"), TDrillSession::TRefusal::NotANumber);

  // Back to the drill's own numbers: the entry left there comes back, and so does the limit.
  session.SetTopic(Topic::Price, 0);
  session.SetTopic(Topic::Number, 3);
  EXPECT_EQ(session.MaximumIndex(), 1);
  session.SetTopic(Topic::LargeNumber, 2);
  EXPECT_EQ(session.MaximumIndex(), 0) << "the large numbers' entry was lost";
  session.SetTopic(Topic::Number, 0);
  EXPECT_EQ(session.MaximumIndex(), 2);
  EXPECT_EQ(session.Translate("100000"), TDrillSession::TRefusal::TooLarge);
  EXPECT_EQ(TooLargeMessageOf(Topic::Number), kTooLargeMessage);
  EXPECT_EQ(session.Translate("1,000"), TDrillSession::TRefusal::NotANumber) << "the drill's grammar has no commas";
}

TEST(TopicsTest, ThePriceDrillAsksAReadingAndJudgesTheDigitsByValue) {
  TDrillSession session;
  session.SetTopic(Topic::Price, 3);
  session.SetMode(TDrillSession::TMode::Write, 100000);
  ASSERT_TRUE(session.Drill().Asking());
  const long long asked = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Reading(), ReadNumberText(IntToStr(asked), Script::Romaji, Topic::Price).text);
  EXPECT_EQ(session.Answer(FieldTextOf(Topic::Price, asked), 100000), TDrillSession::TRefusal::Accepted)
      << "the field's own form of the number, commas and 円, answers it";
  EXPECT_EQ(session.Caption("T"), "T - 1 of 1 right");

  session.Answer("", 100000);
  const long long next = StrToInt(session.Drill().Asked());
  EXPECT_EQ(session.Answer(IntToStr(next + 1), 100000), TDrillSession::TRefusal::Accepted);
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
  RandSeed = 3;
  for (const TMaximum& step : MaximaOf(Topic::Time)) {
    for (int i = 0; i < 500; ++i) {
      const std::string time = DrawText(Topic::Time, step.Value);
      ASSERT_EQ(ReadNumberText(time, Script::Romaji, Topic::Time).kind, ReadingOutcome::Kind::Reading) << time;
      ASSERT_EQ(StrToInt(time.substr(time.find(':') + 1)) % step.Value, 0) << time << " at " << step.Caption;
    }
  }
  std::vector<bool> seen(13 * 32, false);
  for (int i = 0; i < 20000; ++i) {
    const std::string date = DrawText(Topic::Date, 31);
    ASSERT_EQ(ReadNumberText(date, Script::Romaji, Topic::Date).kind, ReadingOutcome::Kind::Reading) << date;
    const int month = StrToInt(date.substr(0, date.find('/')));
    const int day = StrToInt(date.substr(date.find('/') + 1));
    ASSERT_LE(day, DaysIn(month));
    seen[static_cast<size_t>(month * 32 + day)] = true;
  }
  EXPECT_TRUE(seen[2 * 32 + 29]) << "29 February never drawn";
  EXPECT_TRUE(seen[12 * 32 + 31]);
  for (int i = 0; i < 500; ++i) {
    const std::string early = DrawText(Topic::Date, 10);
    ASSERT_LE(StrToInt(early.substr(early.find('/') + 1)), 10) << early;
  }
  int small = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string count = DrawText(Topic::Counter, 9999);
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
  TDrillSession session;
  session.SetTopic(Topic::Time, 3);
  session.SetScript(Script::Hiragana);
  ASSERT_EQ(session.Translate("7:10"), TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Reading(), "しちじじゅっぷん");
  const std::string help = session.Help();
  EXPECT_TRUE(help.starts_with("Also right: ")) << help;
  EXPECT_NE(help.find("ななじじゅっぷん"), std::string::npos) << help;
  EXPECT_NE(help.find("しちじじっぷん"), std::string::npos) << help;
  ASSERT_EQ(session.Translate("8:00"), TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Help(), "") << "8時 has one reading: the window's own help line";
  EXPECT_EQ(session.Translate("25:00"), TDrillSession::TRefusal::NotANumber);
}

TEST(TopicsTest, TheCountDrillTakesTheCountAloneAndTheTimeDrillTheTime) {
  TDrillSession session;
  session.SetTopic(Topic::Counter, 3);
  session.SetMode(TDrillSession::TMode::Write, 10);
  const std::string asked = session.Drill().Asked();
  const std::string_view counter = CounterOf(asked);
  ASSERT_FALSE(counter.empty()) << asked;
  EXPECT_EQ(session.Answer(asked.substr(0, asked.size() - counter.size()), 10), TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - 1 of 1 right");

  session.SetTopic(Topic::Time, 0);
  ASSERT_TRUE(session.Drill().Asking());
  const std::string time = session.Drill().Asked();
  EXPECT_EQ(session.Answer(time, 1), TDrillSession::TRefusal::Accepted);
  EXPECT_EQ(session.Caption("T"), "T - 2 of 2 right") << time;
  session.Answer("", 1);
  EXPECT_EQ(session.Answer("7:5", 1), TDrillSession::TRefusal::NotANumber) << "not a time: refused, still asked";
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
    TDrillSession session;
    session.SetTopic(c.topic, 0);
    const unsigned serial = session.Field().Serial;
    EXPECT_EQ(session.Translate(digits), c.digits) << static_cast<int>(c.topic);
    EXPECT_EQ(session.Field().Serial, serial + (c.digits == TDrillSession::TRefusal::NotANumber ? 1u : 0u))
        << "the field is emptied only for no number";
    EXPECT_EQ(session.Translate(junk), TDrillSession::TRefusal::NotANumber) << static_cast<int>(c.topic);
    EXPECT_FALSE(session.Translated());
  }
}

}  // namespace
