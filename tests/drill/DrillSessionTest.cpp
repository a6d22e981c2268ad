// The drill's rules without a window: the Enter cycle of both drills, the draw's range,
// switching scripts and drills, what the context menu shows in each state, and what
// speaking and listening do.
#include "drill/DrillSession.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/SysUtils.h"
#include "tests/support/SeedDrawing.h"
#include "drill/Texts.h"

using TMode = TDrillSession::TMode;
using TRefusal = TDrillSession::TRefusal;
using TMenuView = TDrillSession::TMenuView;

void PrintTo(const TMenuView& m, std::ostream* os) {
  *os << "{script " << static_cast<int>(m.CheckedScript) << ", mode " << static_cast<int>(m.CheckedMode) << ", speak "
      << m.SpeakChecked << "/" << m.SpeakEnabled << ", again " << m.AgainEnabled << ", listen " << m.ListenChecked
      << "/" << m.ListenEnabled << ", topic " << static_cast<int>(m.CheckedTopic) << ", rate "
      << static_cast<int>(m.CheckedRate) << ", problem " << static_cast<int>(m.SpeechProblem) << "}";
}

namespace {

constexpr const char* kCaption = "Vantu - Numbers";

// A session whose spoken readings are recorded.
class DrillSessionTest : public testing::Test {
 protected:
  std::vector<std::string> said_;
  TDrillSession session_{[this](std::string_view text) { said_.emplace_back(text); }};

  // Starts the writing drill with the number it asks fixed.
  void StartWritingAsked(int asked, int maximum = 99999) {
    RandSeed = GuiTest::SeedDrawing(maximum + 1, asked);
    session_.SetMode(TMode::Write, maximum);
    ASSERT_EQ(session_.Drill().Asked(), IntToStr(asked));
  }
};

TEST_F(DrillSessionTest, ReadingDrillCycle) {
  RandSeed = GuiTest::SeedDrawing(10000, 4096);
  session_.Draw(9999);
  EXPECT_EQ(session_.Field().Text, "4096");
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "");

  EXPECT_EQ(session_.Translate("4096"), TRefusal::Accepted);
  EXPECT_TRUE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "yon-sen kyuu-juu roku");

  // The next draw clears the reading; a drawn 0 reads "zero".
  RandSeed = GuiTest::SeedDrawing(10, 0);
  session_.Draw(9);
  EXPECT_EQ(session_.Field().Text, "0");
  EXPECT_EQ(session_.Reading(), "");
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Translate("0"), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "zero");
  // Neither drill caption nor help line moves in the reading drill.
  EXPECT_EQ(session_.Caption(kCaption), kCaption);
  EXPECT_EQ(session_.Help(), "");
}

struct RefusalCase {
  std::string text;
  TRefusal refusal;
  bool fieldEmptied;
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << "\"" << c.text << "\""; }

class RefusalTest : public DrillSessionTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, LeavesTheStateAndEmptiesTheFieldOnlyForNoNumber) {
  const RefusalCase& c = GetParam();
  session_.Draw(9999);
  const unsigned serial = session_.Field().Serial;
  EXPECT_EQ(session_.Translate(c.text), c.refusal);
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "");
  if (c.fieldEmptied) {
    EXPECT_EQ(session_.Field().Serial, serial + 1);
    EXPECT_EQ(session_.Field().Text, "");
  } else {
    EXPECT_EQ(session_.Field().Serial, serial) << "the field was touched";
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusalTest,
                         testing::Values(RefusalCase{"", TRefusal::NotANumber, true},
                                         RefusalCase{"12 ", TRefusal::NotANumber, true},
                                         RefusalCase{"-5", TRefusal::NotANumber, true},
                                         RefusalCase{"100000", TRefusal::TooLarge, false},
                                         RefusalCase{"2147483648", TRefusal::TooLarge, false}));

TEST_F(DrillSessionTest, TheDrawReachesBothEndsOfEachMaximumAndNoFurther) {
  for (const int maximum : {9, 99, 999, 9999, 99999}) {
    for (const int value : {0, maximum}) {
      RandSeed = GuiTest::SeedDrawing(maximum + 1, value);
      session_.Draw(maximum);
      EXPECT_EQ(session_.Field().Text, IntToStr(value)) << "maximum " << maximum;
    }
    for (int i = 0; i < 200; ++i) {
      session_.Draw(maximum);
      const int drawn = StrToInt(session_.Field().Text);
      ASSERT_GE(drawn, 0);
      ASSERT_LE(drawn, maximum);
    }
  }
}

TEST_F(DrillSessionTest, AScriptChosenShowsTheReadingOnShowInIt) {
  ASSERT_EQ(session_.Translate("12345"), TRefusal::Accepted);
  session_.SetScript(Script::Hiragana);
  EXPECT_EQ(session_.Reading(), "いちまんにせんさんびゃくよんじゅうご");
  session_.SetScript(Script::Kanji);
  EXPECT_EQ(session_.Reading(), "一万二千三百四十五");
  EXPECT_TRUE(session_.Translated()) << "a script change is no Enter";
  session_.SetScript(Script::Romaji);
  EXPECT_EQ(session_.Reading(), "ichi-man ni-sen san-byaku yon-juu go");

  session_.Draw(9);
  session_.SetScript(Script::Kanji);
  EXPECT_EQ(session_.Reading(), "") << "no reading was on show";
}

TEST_F(DrillSessionTest, WritingDrillAsksJudgesScoresAndGoesBack) {
  StartWritingAsked(2618);
  EXPECT_TRUE(session_.Writing());
  EXPECT_EQ(session_.Reading(), "ni-sen rop-pyaku juu hachi");
  EXPECT_EQ(session_.Field().Text, "");
  EXPECT_TRUE(session_.Field().Focus);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
  EXPECT_EQ(session_.Help(), kAskingHelp);

  const unsigned serial = session_.Field().Serial;
  EXPECT_EQ(session_.Answer("2608", 99999), TRefusal::Accepted);
  EXPECT_EQ(session_.Field().Serial, serial) << "a wrong answer stays in the field to compare";
  EXPECT_EQ(session_.Help(), "\u00D7 Wrong: 2608 - it was \u25CB 2618 - Enter for the next number");
  EXPECT_EQ(session_.Verdict(), TWriteDrill::TVerdict::Wrong);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 1 right");

  // Enter after the verdict asks the next number.
  RandSeed = GuiTest::SeedDrawing(100000, 7);
  EXPECT_EQ(session_.Answer("2618", 99999), TRefusal::Accepted);
  EXPECT_TRUE(session_.Drill().Asking());
  EXPECT_EQ(session_.Drill().Asked(), "7");
  EXPECT_EQ(session_.Reading(), "nana");

  // Junk is refused, the field emptied and the number still asked.
  EXPECT_EQ(session_.Answer("x7", 99999), TRefusal::NotANumber);
  EXPECT_EQ(session_.Field().Text, "");
  EXPECT_TRUE(session_.Drill().Asking());
  EXPECT_EQ(session_.Answer("007", 99999), TRefusal::Accepted);
  EXPECT_EQ(session_.Help(), "\u25CB Right: 7 - Enter for the next number");
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 1 of 2 right");

  // Back to reading: the caption and help line as defined, a fresh draw not yet read.
  const unsigned before = session_.Field().Serial;
  session_.SetMode(TMode::Read, 9);
  EXPECT_FALSE(session_.Writing());
  EXPECT_EQ(session_.Caption(kCaption), kCaption);
  EXPECT_EQ(session_.Help(), "");
  EXPECT_EQ(session_.Field().Serial, before + 1);
  EXPECT_LE(StrToInt(session_.Field().Text), 9);
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "");

  // Writing again starts the score over.
  session_.SetMode(TMode::Write, 9);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
}

TEST_F(DrillSessionTest, ChoosingTheDrillAlreadyRunningDoesNothing) {
  StartWritingAsked(42);
  ASSERT_EQ(session_.Answer("41", 99999), TRefusal::Accepted);
  session_.SetMode(TMode::Write, 99999);
  EXPECT_FALSE(session_.Drill().Asking()) << "the verdict should still stand";
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 1 right");
}

// What the menu shows, state by state. Each row is the state reached by the steps.
struct MenuCase {
  const char* name;
  void (*steps)(TDrillSession&);
  TMenuView expected;
};

std::ostream& operator<<(std::ostream& os, const MenuCase& c) { return os << c.name; }

const MenuCase kMenuCases[] = {
    {"AtStart", [](TDrillSession&) {}, {}},
    {"KanjiWriting",
     [](TDrillSession& s) {
       s.SetScript(Script::Kanji);
       s.SetMode(TMode::Write, 9);
     },
     {.CheckedScript = Script::Kanji, .CheckedMode = TMode::Write}},
    {"SpeakingWhileTheServiceIsReached",
     [](TDrillSession& s) { s.SetSpeaking(true); },
     {.SpeakChecked = true, .AgainEnabled = true}},
    {"SpeakingReadyReading",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
     },
     {.SpeakChecked = true, .AgainEnabled = true}},
    {"SpeakingReadyWritingListening",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
       s.SetMode(TMode::Write, 9);
       s.SetListenOnly(true);
     },
     {.CheckedMode = TMode::Write,
      .SpeakChecked = true,
      .AgainEnabled = true,
      .ListenChecked = true,
      .ListenEnabled = true}},
    {"SpeakingTurnedOffKeepsListenCheckedButOff",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
       s.SetMode(TMode::Write, 9);
       s.SetListenOnly(true);
       s.SetSpeaking(false);
     },
     {.CheckedMode = TMode::Write, .ListenChecked = true}},
    {"Unavailable",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetMode(TMode::Write, 9);
       s.SetListenOnly(true);
       s.SetSpeechState(TSpeechState::Unavailable, TSpeechProblem::NoJapaneseVoice);
     },
     {.CheckedMode = TMode::Write, .SpeakEnabled = false, .SpeechProblem = TSpeechProblem::NoJapaneseVoice}},
    {"SlowWhileSpeaking",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetRate(TSpeechRate::Slow);
     },
     {.SpeakChecked = true, .AgainEnabled = true, .CheckedRate = TSpeechRate::Slow}},
    {"UnavailableStaysSo",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetSpeechState(TSpeechState::Unavailable, TSpeechProblem::NotReachable);
       s.SetSpeaking(true);
       s.SetSpeechState(TSpeechState::Unavailable, TSpeechProblem::NotStarted);
     },
     {.SpeakEnabled = false, .SpeechProblem = TSpeechProblem::NotReachable}},
};

class MenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuTest, ShowsTheSessionsState) {
  TDrillSession session;
  GetParam().steps(session);
  EXPECT_EQ(session.Menu(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, MenuTest, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& row) { return std::string(row.param.name); });

TEST_F(DrillSessionTest, SpeaksEachReadingInHiraganaOnlyWhileSpeakingIsOn) {
  ASSERT_EQ(session_.Translate("300"), TRefusal::Accepted);
  session_.SayAgain();
  EXPECT_TRUE(said_.empty()) << "spoke while off";

  session_.SetSpeaking(true);
  session_.SetScript(Script::Kanji);
  session_.SayAgain();
  session_.Draw(9);
  ASSERT_EQ(session_.Translate("8000"), TRefusal::Accepted);
  session_.SayAgain();
  EXPECT_EQ(said_, (std::vector<std::string>{"さんびゃく", "はっせん", "はっせん"}));

  // A draw forgets what was said: there is nothing to say again until the next reading.
  session_.Draw(9);
  session_.SayAgain();
  EXPECT_EQ(said_.size(), 3u);
  session_.SetSpeaking(false);
  ASSERT_EQ(session_.Translate("1"), TRefusal::Accepted);
  EXPECT_EQ(said_.size(), 3u);
}

TEST_F(DrillSessionTest, ListeningHidesTheAskedReadingUntilJudgedOrListeningStops) {
  session_.SetSpeaking(true);
  session_.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
  StartWritingAsked(31);
  EXPECT_EQ(session_.Reading(), "san-juu ichi") << "not listening yet: shown";
  session_.SetListenOnly(true);
  EXPECT_TRUE(session_.Listening());
  EXPECT_EQ(session_.Reading(), "") << "listening hides the asked reading";

  // The next number asked while listening is only heard.
  ASSERT_EQ(session_.Answer("31", 99999), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "san-juu ichi") << "judged: revealed";
  RandSeed = GuiTest::SeedDrawing(100000, 64);
  ASSERT_EQ(session_.Answer("", 99999), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "");
  EXPECT_EQ(said_.back(), "ろくじゅうよん");

  // Speaking turned off reveals it; a script change while hidden shows nothing.
  session_.SetScript(Script::Hiragana);
  EXPECT_EQ(session_.Reading(), "");
  session_.SetSpeaking(false);
  EXPECT_EQ(session_.Reading(), "ろくじゅうよん");
}

TEST_F(DrillSessionTest, SpeechLostWhileListeningRevealsTheAskedReadingAndTurnsSpeakingOff) {
  session_.SetSpeaking(true);
  session_.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
  session_.SetMode(TMode::Write, 9);
  session_.SetListenOnly(true);
  session_.Answer("", 9);
  RandSeed = GuiTest::SeedDrawing(10, 5);
  session_.Answer("", 9);
  ASSERT_EQ(session_.Reading(), "");
  session_.SetSpeechState(TSpeechState::Unavailable, TSpeechProblem::NoJapaneseVoice);
  EXPECT_EQ(session_.Reading(), "go");
  EXPECT_FALSE(session_.Speaking());
  EXPECT_FALSE(session_.Listening());
  const size_t spoken = said_.size();
  session_.SayAgain();
  EXPECT_EQ(said_.size(), spoken) << "spoke with speech unavailable";
}

}  // namespace

namespace {

TEST_F(DrillSessionTest, MissedNumbersComeBackAFewQuestionsLaterUntilAnsweredRight) {
  StartWritingAsked(2618);
  ASSERT_EQ(session_.Answer("2608", 99999), TRefusal::Accepted);  // wrong
  std::vector<std::string> asked;
  for (int i = 0; i < 4; ++i) {
    session_.Answer("", 99999);  // the next number
    asked.push_back(session_.Drill().Asked());
    if (asked.back() == "2618") break;
    session_.Answer(asked.back(), 99999);  // right: these do not come back
  }
  ASSERT_EQ(asked.size(), 4u) << "2618 should come back after three others";
  EXPECT_EQ(asked.back(), "2618");
  // Revealed now: it comes back once more; answered right then, never again.
  session_.Answer("", 99999);
  for (int i = 0; i < 3; ++i) {
    session_.Answer("", 99999);
    ASSERT_NE(session_.Drill().Asked(), "2618") << "back too soon";
    session_.Answer(session_.Drill().Asked(), 99999);
  }
  session_.Answer("", 99999);
  ASSERT_EQ(session_.Drill().Asked(), "2618");
  session_.Answer("2618", 99999);
  for (int i = 0; i < 10; ++i) {
    session_.Answer("", 99999);
    ASSERT_NE(session_.Drill().Asked(), "2618") << "came back though answered right";
    session_.Answer(session_.Drill().Asked(), 99999);
  }
  // Going back to reading forgets them.
  session_.SetMode(TMode::Read, 9);
  session_.SetMode(TMode::Write, 9);
  EXPECT_LE(StrToInt(session_.Drill().Asked()), 9);
}

TEST_F(DrillSessionTest, FullWidthDigitsAnswerBeyondTheDrillsOwnGrammar) {
  const std::string fullWidth42 = "\uFF14\uFF12";
  EXPECT_EQ(session_.Translate(fullWidth42), TRefusal::NotANumber) << "the drill's own reading keeps its grammar";
  StartWritingAsked(42);
  EXPECT_EQ(session_.Answer(fullWidth42, 99999), TRefusal::Accepted);
  EXPECT_EQ(session_.Verdict(), TWriteDrill::TVerdict::Right);
  session_.SetTopic(Topic::Time, 0);
  session_.SetMode(TMode::Read, 60);
  EXPECT_EQ(session_.Translate("\uFF17\uFF1A\uFF14\uFF15"), TRefusal::Accepted);  // ７：４５
  EXPECT_EQ(session_.Reading(), "shichi-ji yon-juu go-fun");
}

TEST_F(DrillSessionTest, WhileListeningTheHelpLineSaysHowToHearItAgain) {
  session_.SetSpeaking(true);
  session_.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
  session_.SetMode(TMode::Write, 9);
  EXPECT_EQ(session_.Help(), kAskingHelp);
  session_.SetListenOnly(true);
  EXPECT_EQ(session_.Help(), kListeningHelp);
  session_.Answer("", 9);
  EXPECT_TRUE(session_.Help().starts_with("The number was")) << "a verdict is told while listening too";
}

}  // namespace

namespace {

TEST_F(DrillSessionTest, ALearnerWhoMissesEveryNumberStillMeetsNewOnes) {
  StartWritingAsked(0, 9);
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    const std::string asked = session_.Drill().Asked();
    if (std::find(seen.begin(), seen.end(), asked) == seen.end()) seen.push_back(asked);
    session_.Answer(asked == "9" ? "8" : "9", 9);  // always wrong
    session_.Answer("", 9);                        // the next
  }
  // Were every question a number coming back, the first few would be all there is.
  EXPECT_GE(seen.size(), 7u) << "new numbers stopped coming once the learner kept missing";
}

}  // namespace
