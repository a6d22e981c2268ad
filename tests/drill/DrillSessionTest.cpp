// The drill's rules without a window: the Enter cycle of both drills, the draw's range,
// switching scripts and drills, what the context menu shows in each state, and what
// speaking and listening do.
#include "drill/DrillSession.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drill/Texts.h"
#include "runtime/SysUtils.h"
#include "tests/support/GivenDraws.h"

using TMode = TDrillSession::TMode;
using TRefusal = TDrillSession::TRefusal;
using TActions = TDrillSession::TActions;
using GuiTest::TGivenDraws;
using TMenuView = TDrillSession::TMenuView;

void PrintTo(const TMenuView& m, std::ostream* os) {
  *os << "{script " << static_cast<int>(m.CheckedScript) << ", mode " << static_cast<int>(m.CheckedMode) << ", speak "
      << m.SpeakChecked << "/" << m.SpeakEnabled << ", again " << m.AgainEnabled << ", listen " << m.ListenChecked
      << "/" << m.ListenEnabled << ", topic " << static_cast<int>(m.CheckedTopic) << ", rate "
      << static_cast<int>(m.CheckedRate) << ", problem " << static_cast<int>(m.SpeechProblem) << "}";
}

namespace {

constexpr const char* kCaption = "Vantu - Numbers";

// A session given the numbers it draws, and what the window would do with its answers:
// the boxes shown, the field's text and focus, the readings spoken.
class DrillSessionTest : public testing::Test {
 protected:
  TGivenDraws draws_;
  TDrillSession session_{draws_};
  std::vector<std::string> boxes_;
  std::string field_;
  bool focused_ = false;
  std::vector<std::string> said_;

  // Carries out the session's answer as the window does, in its order; returns the refusal.
  TRefusal Do(const TActions& actions) {
    if (!actions.Message.empty()) boxes_.emplace_back(actions.Message);
    if (actions.FieldText) field_ = *actions.FieldText;
    focused_ = actions.FocusField;
    if (!actions.Say.empty()) said_.push_back(actions.Say);
    return actions.Refusal;
  }
  // Picks the list's entry whose maximum is given, in the current topic.
  void PickMaximum(long long maximum) {
    const auto& maxima = session_.TopicOn().Maxima;
    for (size_t i = 0; i < maxima.size(); ++i) {
      if (maxima[i].Value == maximum) session_.SelectMaximum(static_cast<int>(i));
    }
    ASSERT_EQ(session_.Maximum(), maximum);
  }
  // Starts the writing drill with the number it asks given.
  void StartWritingAsked(int asked, long long maximum = 99999) {
    PickMaximum(maximum);
    draws_.Give({asked});
    Do(session_.SetMode(TMode::Write));
    ASSERT_EQ(session_.Drill().Asked(), IntToStr(asked));
  }
};

TEST_F(DrillSessionTest, ReadingDrillCycle) {
  draws_.Give({4096});
  Do(session_.Draw());
  EXPECT_EQ(field_, "4096");
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "");

  EXPECT_EQ(Do(session_.Enter(field_)), TRefusal::Accepted);
  EXPECT_TRUE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "yon-sen kyuu-juu roku");
  EXPECT_EQ(field_, "4096") << "reading leaves the field alone";

  // Enter once read draws the next, replacing what was typed meanwhile, and clears the
  // reading; a drawn 0 reads "zero". A maximum picked counts from the next draw on.
  PickMaximum(9);
  draws_.Give({0});
  field_ = "123";
  Do(session_.Enter(field_));
  EXPECT_EQ(field_, "0");
  EXPECT_EQ(session_.Reading(), "");
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(Do(session_.Enter(field_)), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "zero");
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(draws_.Left(), 0u);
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

TEST_P(RefusalTest, ShowsItsBoxThenEmptiesTheFieldOnlyForNoNumber) {
  const RefusalCase& c = GetParam();
  Do(session_.Draw());
  const TActions actions = session_.Enter(c.text);
  EXPECT_EQ(actions.Refusal, c.refusal);
  EXPECT_EQ(actions.Message, c.refusal == TRefusal::NotANumber ? kNotANumberMessage : kTooLargeMessage);
  EXPECT_FALSE(session_.Translated()) << "a refusal is no reading: the next Enter reads again";
  EXPECT_EQ(session_.Reading(), "");
  if (c.fieldEmptied) {
    EXPECT_EQ(actions.FieldText, std::string());
  } else {
    EXPECT_FALSE(actions.FieldText) << "the field was touched";
  }
  EXPECT_TRUE(actions.Say.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusalTest,
                         testing::Values(RefusalCase{"", TRefusal::NotANumber, true},
                                         RefusalCase{"12 ", TRefusal::NotANumber, true},
                                         RefusalCase{"-5", TRefusal::NotANumber, true},
                                         RefusalCase{"100000", TRefusal::TooLarge, false},
                                         RefusalCase{"2147483648", TRefusal::TooLarge, false}));

// Each entry of the list bounds the draw: the given draw must be below its maximum + 1
// (GivenDraws fails a number at or past the bound the draw asks for), both ends come out
// as drawn, and each topic keeps its own entry.
TEST_F(DrillSessionTest, TheDrawReachesBothEndsOfEachMaximumAndNoFurther) {
  for (const int maximum : {9, 99, 999, 9999, 99999}) {
    PickMaximum(maximum);
    for (const int value : {0, maximum}) {
      draws_.Give({value});
      Do(session_.Draw());
      EXPECT_EQ(field_, IntToStr(value)) << "maximum " << maximum;
    }
    for (int i = 0; i < 200; ++i) {
      Do(session_.Draw());
      const int drawn = StrToInt(field_);
      ASSERT_GE(drawn, 0);
      ASSERT_LE(drawn, maximum);
    }
  }
  session_.SelectMaximum(-1);
  session_.SelectMaximum(5);
  EXPECT_EQ(session_.Maximum(), 99999) << "an entry the list does not have is no pick";
}

TEST_F(DrillSessionTest, AScriptChosenShowsTheReadingOnShowInIt) {
  ASSERT_EQ(Do(session_.Translate("12345")), TRefusal::Accepted);
  session_.SetScript(reading::Script::Hiragana);
  EXPECT_EQ(session_.Reading(), "いちまんにせんさんびゃくよんじゅうご");
  session_.SetScript(reading::Script::Kanji);
  EXPECT_EQ(session_.Reading(), "一万二千三百四十五");
  EXPECT_TRUE(session_.Translated()) << "a script change is no Enter";
  session_.SetScript(reading::Script::Romaji);
  EXPECT_EQ(session_.Reading(), "ichi-man ni-sen san-byaku yon-juu go");

  Do(session_.Draw());
  session_.SetScript(reading::Script::Kanji);
  EXPECT_EQ(session_.Reading(), "") << "no reading was on show";
}

TEST_F(DrillSessionTest, WritingDrillAsksJudgesScoresAndGoesBack) {
  StartWritingAsked(2618);
  EXPECT_TRUE(session_.Writing());
  EXPECT_EQ(session_.Reading(), "ni-sen rop-pyaku juu hachi");
  EXPECT_EQ(field_, "");
  EXPECT_TRUE(focused_);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
  EXPECT_EQ(session_.Help(), kAskingHelp);

  EXPECT_FALSE(session_.Answer("2608").FieldText) << "a wrong answer stays in the field to compare";
  EXPECT_EQ(session_.Help(), "\u00D7 Wrong: 2608 - it was \u25CB 2618 - Enter for the next number");
  EXPECT_EQ(session_.Verdict(), TWriteDrill::TVerdict::Wrong);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 1 right");

  // Enter after the verdict asks the next number.
  draws_.Give({7});
  EXPECT_EQ(Do(session_.Enter("2618")), TRefusal::Accepted);
  EXPECT_TRUE(session_.Drill().Asking());
  EXPECT_EQ(session_.Drill().Asked(), "7");
  EXPECT_EQ(session_.Reading(), "nana");

  // Junk is refused, the field emptied and the number still asked.
  field_ = "x7";
  EXPECT_EQ(Do(session_.Enter(field_)), TRefusal::NotANumber);
  EXPECT_EQ(boxes_, std::vector<std::string>{std::string(kNotANumberMessage)});
  EXPECT_EQ(field_, "");
  EXPECT_TRUE(session_.Drill().Asking());
  EXPECT_EQ(Do(session_.Enter("007")), TRefusal::Accepted);
  EXPECT_EQ(session_.Help(), "\u25CB Right: 7 - Enter for the next number");
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 1 of 2 right");

  // Back to reading: the caption and help line as defined, a fresh draw not yet read.
  draws_.Give({5});
  EXPECT_EQ(session_.SetMode(TMode::Read).FieldText, "5");
  EXPECT_FALSE(session_.Writing());
  EXPECT_EQ(session_.Caption(kCaption), kCaption);
  EXPECT_EQ(session_.Help(), "");
  EXPECT_FALSE(session_.Translated());
  EXPECT_EQ(session_.Reading(), "");

  // Writing again starts the score over.
  Do(session_.SetMode(TMode::Write));
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
}

TEST_F(DrillSessionTest, ChoosingTheDrillAlreadyRunningDoesNothing) {
  StartWritingAsked(42);
  ASSERT_EQ(Do(session_.Answer("41")), TRefusal::Accepted);
  const TActions again = session_.SetMode(TMode::Write);
  EXPECT_FALSE(again.FieldText);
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
       s.SetScript(reading::Script::Kanji);
       s.SetMode(TMode::Write);
     },
     {.CheckedScript = reading::Script::Kanji, .CheckedMode = TMode::Write}},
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
       s.SetMode(TMode::Write);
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
       s.SetMode(TMode::Write);
       s.SetListenOnly(true);
       s.SetSpeaking(false);
     },
     {.CheckedMode = TMode::Write, .ListenChecked = true}},
    {"Unavailable",
     [](TDrillSession& s) {
       s.SetSpeaking(true);
       s.SetMode(TMode::Write);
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
  TGivenDraws draws;
  TDrillSession session(draws);
  GetParam().steps(session);
  EXPECT_EQ(session.Menu(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, MenuTest, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& row) { return std::string(row.param.name); });

TEST_F(DrillSessionTest, SpeaksEachReadingInHiraganaOnlyWhileSpeakingIsOn) {
  ASSERT_EQ(Do(session_.Translate("300")), TRefusal::Accepted);
  Do(session_.SayAgain());
  EXPECT_TRUE(said_.empty()) << "spoke while off";

  session_.SetSpeaking(true);
  session_.SetScript(reading::Script::Kanji);
  Do(session_.SayAgain());
  Do(session_.Draw());
  ASSERT_EQ(Do(session_.Translate("8000")), TRefusal::Accepted);
  Do(session_.SayAgain());
  EXPECT_EQ(said_, (std::vector<std::string>{"さんびゃく", "はっせん", "はっせん"}));

  // A draw forgets what was said: there is nothing to say again until the next reading.
  Do(session_.Draw());
  Do(session_.SayAgain());
  EXPECT_EQ(said_.size(), 3u);
  session_.SetSpeaking(false);
  ASSERT_EQ(Do(session_.Translate("1")), TRefusal::Accepted);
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
  ASSERT_EQ(Do(session_.Answer("31")), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "san-juu ichi") << "judged: revealed";
  draws_.Give({64});
  ASSERT_EQ(Do(session_.Answer("")), TRefusal::Accepted);
  EXPECT_EQ(session_.Reading(), "");
  EXPECT_EQ(said_.back(), "ろくじゅうよん");

  // Speaking turned off reveals it; a script change while hidden shows nothing.
  session_.SetScript(reading::Script::Hiragana);
  EXPECT_EQ(session_.Reading(), "");
  session_.SetSpeaking(false);
  EXPECT_EQ(session_.Reading(), "ろくじゅうよん");
}

TEST_F(DrillSessionTest, SpeechLostWhileListeningRevealsTheAskedReadingAndTurnsSpeakingOff) {
  session_.SetSpeaking(true);
  session_.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
  Do(session_.SetMode(TMode::Write));
  session_.SetListenOnly(true);
  Do(session_.Answer(""));
  draws_.Give({5});
  Do(session_.Answer(""));
  ASSERT_EQ(session_.Reading(), "");
  session_.SetSpeechState(TSpeechState::Unavailable, TSpeechProblem::NoJapaneseVoice);
  EXPECT_EQ(session_.Reading(), "go");
  EXPECT_FALSE(session_.Speaking());
  EXPECT_FALSE(session_.Listening());
  const size_t spoken = said_.size();
  Do(session_.SayAgain());
  EXPECT_EQ(said_.size(), spoken) << "spoke with speech unavailable";
}

}  // namespace

namespace {

TEST_F(DrillSessionTest, MissedNumbersComeBackAFewQuestionsLaterUntilAnsweredRight) {
  StartWritingAsked(2618);
  ASSERT_EQ(Do(session_.Answer("2608")), TRefusal::Accepted);  // wrong
  std::vector<std::string> asked;
  for (int i = 0; i < 4; ++i) {
    Do(session_.Answer(""));  // the next number
    asked.push_back(session_.Drill().Asked());
    if (asked.back() == "2618") break;
    Do(session_.Answer(asked.back()));  // right: these do not come back
  }
  ASSERT_EQ(asked.size(), 4u) << "2618 should come back after three others";
  EXPECT_EQ(asked.back(), "2618");
  // Revealed now: it comes back once more; answered right then, never again.
  Do(session_.Answer(""));
  for (int i = 0; i < 3; ++i) {
    Do(session_.Answer(""));
    ASSERT_NE(session_.Drill().Asked(), "2618") << "back too soon";
    Do(session_.Answer(session_.Drill().Asked()));
  }
  Do(session_.Answer(""));
  ASSERT_EQ(session_.Drill().Asked(), "2618");
  Do(session_.Answer("2618"));
  for (int i = 0; i < 10; ++i) {
    Do(session_.Answer(""));
    ASSERT_NE(session_.Drill().Asked(), "2618") << "came back though answered right";
    Do(session_.Answer(session_.Drill().Asked()));
  }
  // Going back to reading forgets them.
  Do(session_.SetMode(TMode::Read));
  draws_.Give({2619});
  Do(session_.SetMode(TMode::Write));
  EXPECT_EQ(session_.Drill().Asked(), "2619");
}

TEST_F(DrillSessionTest, FullWidthDigitsAnswerBeyondTheDrillsOwnGrammar) {
  const std::string fullWidth42 = "\uFF14\uFF12";
  EXPECT_EQ(Do(session_.Translate(fullWidth42)), TRefusal::NotANumber) << "the drill's own reading keeps its grammar";
  StartWritingAsked(42);
  EXPECT_EQ(Do(session_.Answer(fullWidth42)), TRefusal::Accepted);
  EXPECT_EQ(session_.Verdict(), TWriteDrill::TVerdict::Right);
  Do(session_.SetTopic(reading::Topic::Time));
  Do(session_.SetMode(TMode::Read));
  EXPECT_EQ(Do(session_.Translate("\uFF17\uFF1A\uFF14\uFF15")), TRefusal::Accepted);  // ７：４５
  EXPECT_EQ(session_.Reading(), "shichi-ji yon-juu go-fun");
}

TEST_F(DrillSessionTest, WhileListeningTheHelpLineSaysHowToHearItAgain) {
  session_.SetSpeaking(true);
  session_.SetSpeechState(TSpeechState::Ready, TSpeechProblem::NoProblem);
  Do(session_.SetMode(TMode::Write));
  EXPECT_EQ(session_.Help(), kAskingHelp);
  session_.SetListenOnly(true);
  EXPECT_EQ(session_.Help(), kListeningHelp);
  Do(session_.Answer(""));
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
    Do(session_.Answer(asked == "9" ? "8" : "9"));  // always wrong
    Do(session_.Answer(""));                        // the next
  }
  // Were every question a number coming back, the first few would be all there is.
  EXPECT_GE(seen.size(), 7u) << "new numbers stopped coming once the learner kept missing";
}

}  // namespace
