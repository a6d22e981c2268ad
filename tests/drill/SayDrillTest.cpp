// The speaking drill through the session, given its draws: asking, judging romaji and
// kana, the verdict on the help line, the score, missed numbers coming back and numbers
// with a missed sound change drawn more often; and the marking of a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill/DrillSession.h"
#include "drill/SayDrill.h"
#include "drill/Texts.h"
#include "runtime/SysUtils.h"
#include "tests/support/GivenDraws.h"

using TMode = TDrillSession::TMode;
using TActions = TDrillSession::TActions;
using TLook = TDrillSession::TLook;
using GuiTest::TGivenDraws;

namespace {

constexpr const char* kCaption = "Vantu - Numbers";
const std::string kHundredsRule = "ひゃく becomes びゃく after さん";

class SayDrillTest : public testing::Test {
 protected:
  TGivenDraws draws_;
  TDrillSession session_{draws_};
  std::string field_;
  std::vector<std::string> said_;

  void Do(const TActions& actions) {
    EXPECT_TRUE(actions.Message.empty()) << "the speaking drill shows no message box: " << actions.Message;
    if (actions.FieldText) field_ = *actions.FieldText;
    if (!actions.Say.empty()) said_.push_back(actions.Say);
  }
  // Starts the drill in numbers up to 99999, the number asked given.
  void StartAsked(int asked) {
    session_.SelectMaximum(4);
    draws_.Give({asked});
    Do(session_.SetMode(TMode::Say));
    ASSERT_EQ(session_.SayAsked(), IntToStr(asked));
  }
  // Types the answer and presses Enter.
  void Answer(const std::string& typed) {
    field_ = typed;
    Do(session_.Enter(field_));
  }
  // The next Enter, asking the number given.
  void Next(int asked) {
    draws_.Give({asked});
    Do(session_.Enter(field_));
    ASSERT_EQ(session_.SayAsked(), IntToStr(asked));
  }
};

TEST_F(SayDrillTest, AsksShowsTheNumberJudgesScoresAndAsksTheNext) {
  StartAsked(300);
  EXPECT_EQ(session_.Reading(), "300") << "the number stands where a reading would";
  EXPECT_EQ(field_, "");
  EXPECT_EQ(session_.Help(), kSayAskingHelp);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
  EXPECT_EQ(session_.Menu().CheckedMode, TMode::Say);

  Answer("san-byaku");
  EXPECT_EQ(session_.Help(), "\u25CB Right: san-byaku - Enter for the next number");
  EXPECT_EQ(session_.VerdictLook(), TLook::Right);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 1 of 1 right");
  EXPECT_EQ(field_, "san-byaku") << "the answer stays in view with its verdict";

  Next(42);
  EXPECT_EQ(session_.Reading(), "42");
  EXPECT_EQ(field_, "");
  EXPECT_EQ(session_.Help(), kSayAskingHelp);
  EXPECT_EQ(session_.VerdictLook(), TLook::Plain);

  Answer("yonjuuni");
  EXPECT_EQ(session_.Help(), "\u25CB Right: yon-juu ni - Enter for the next number");
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 2 of 2 right");
}

TEST_F(SayDrillTest, AWrongAnswerIsMarkedBesideTheRightReadingWithTheRuleItMissed) {
  struct Case {
    reading::Script script;
    std::string answer;
    std::string verdict;
  };
  const std::string next = " - Enter for the next number";
  const std::string rule = next + "\nひゃく becomes びゃく after さん: 300 さんびゃく" + std::string(kSayMoreOften);
  // The rule is told in the answer's script.
  const std::string romajiRule = next + "\nhyaku becomes byaku after san: 300 san-byaku" + std::string(kSayMoreOften);
  const std::vector<Case> cases = {
      {reading::Script::Romaji, "sanhyaku", "\u00D7 Wrong: san[h]yaku - it was \u25CB san-[b]yaku" + romajiRule},
      {reading::Script::Hiragana, "さんひゃく", "\u00D7 Wrong: さん[ひ]ゃく - it was \u25CB さん[び]ゃく" + rule},
      // The script chosen shows the right reading; the answer's own script follows, marked.
      {reading::Script::Romaji, "さんひゃく",
       "\u00D7 Wrong: さん[ひ]ゃく - it was \u25CB san-byaku (さん[び]ゃく)" + rule},
      // Kanji shows the number itself, so the reading is shown in hiragana.
      {reading::Script::Kanji, "サンヒャク", "\u00D7 Wrong: サン[ヒ]ャク - it was \u25CB さん[び]ゃく" + rule},
      // No rule recognised: the difference alone.
      {reading::Script::Romaji, "nihyaku", "\u00D7 Wrong: [nih]yaku - it was \u25CB [san-b]yaku" + next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TGivenDraws draws{300};
    TDrillSession session(draws);
    session.SetScript(c.script);
    session.SetMode(TMode::Say);
    ASSERT_EQ(session.SayAsked(), "300");
    const TActions actions = session.Enter(c.answer);
    EXPECT_FALSE(actions.FieldText) << "the wrong answer stays in the field";
    EXPECT_EQ(session.Help(), c.verdict);
    EXPECT_EQ(session.VerdictLook(), TLook::Wrong);
    EXPECT_EQ(session.Caption(kCaption), "Vantu - Numbers - 0 of 1 right");
  }
}

TEST_F(SayDrillTest, ARuleNoReadingMakesPromisesNoMoreNumbersWithIt) {
  // A long vowel written short in kana is named, but no reading makes it as a change: the
  // draw cannot favour it, and the help line does not say it will.
  TGivenDraws draws{9};
  TDrillSession session(draws);
  session.SetMode(TMode::Say);
  ASSERT_EQ(session.SayAsked(), "9");
  session.Enter("きゅ");
  ASSERT_EQ(session.VerdictLook(), TLook::Wrong);
  const std::string help = session.Help();
  EXPECT_NE(help.find("long vowel"), std::string::npos) << help;
  EXPECT_EQ(help.find(kSayMoreOften), std::string::npos) << help;
  EXPECT_TRUE(session.MissedRules().empty());
}

TEST_F(SayDrillTest, TheVerdictFollowsTheScriptChosenAfterIt) {
  StartAsked(1000);
  Answer("せん");
  EXPECT_EQ(session_.Help(), "\u25CB Right: sen - Enter for the next number");
  session_.SetScript(reading::Script::Hiragana);
  EXPECT_EQ(session_.Help(), "\u25CB Right: せん - Enter for the next number");
  EXPECT_EQ(session_.Reading(), "1000") << "the number shown stays";
}

TEST_F(SayDrillTest, ARightVerdictNamesTheOtherAcceptedForms) {
  session_.SetTopic(reading::Topic::Time);
  Do(session_.SetMode(TMode::Say));
  // Whatever time was drawn, answered in an accepted form it is right and the verdict
  // shows the standard form, then the accepted ones.
  const std::string asked = session_.SayAsked();
  const reading::ReadingOutcome reading = reading::ReadNumberText(asked, reading::Script::Romaji, reading::Topic::Time);
  ASSERT_EQ(reading.kind, reading::ReadingOutcome::Kind::Reading) << asked;
  Answer(reading.accepted.empty() ? reading.text : reading.accepted.back());
  std::string expected = "\u25CB Right: " + reading.text;
  if (!reading.accepted.empty()) {
    expected += " (also right: ";
    for (size_t i = 0; i < reading.accepted.size(); ++i) expected += (i ? ", " : "") + reading.accepted[i];
    expected += ")";
  }
  EXPECT_EQ(session_.Help(), expected + " - Enter for the next number");
  EXPECT_EQ(session_.Reading(), asked);
}

TEST_F(SayDrillTest, EveryTopicAsksItsNumbersAndTakesTheirReadingInRomajiOrKana) {
  for (const TTopicRow& topic : kTopics) {
    SCOPED_TRACE(topic.Caption);
    TDrillSession session(draws_);
    session.SetTopic(topic.Id);
    session.SetMode(TMode::Say);
    for (int question = 0; question < 6; ++question) {
      const std::string asked = session.SayAsked();
      EXPECT_EQ(session.Reading(), topic.FieldText(asked));
      const reading::Script script = question % 2 == 0 ? reading::Script::Romaji : reading::Script::Hiragana;
      session.Enter(reading::ReadNumberText(asked, script, topic.Id).text);
      EXPECT_EQ(session.VerdictLook(), TLook::Right) << asked << ": " << session.Help();
      session.Enter("");
    }
    EXPECT_TRUE(session.Caption(kCaption).ends_with(" - 6 of 6 right")) << session.Caption(kCaption);
  }
}

TEST_F(SayDrillTest, AnAnswerInNeitherRomajiNorKanaIsNotJudged) {
  StartAsked(300);
  for (const char* notSaid : {"300", "三百", "san?"}) {
    SCOPED_TRACE(notSaid);
    Answer(notSaid);
    EXPECT_EQ(session_.Help(), kSayNotSaidHelp);
    EXPECT_EQ(session_.VerdictLook(), TLook::Plain);
    EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 0 right");
    EXPECT_EQ(session_.SayAsked(), "300") << "still asked";
  }
  Answer("sambyaku");
  EXPECT_EQ(session_.VerdictLook(), TLook::Right);
}

TEST_F(SayDrillTest, AnEmptyAnswerShowsTheReadingAndCountsAsMissed) {
  StartAsked(300);
  session_.SetScript(reading::Script::Hiragana);
  Answer("  ");
  EXPECT_EQ(session_.Help(), "The reading was \u25CB さんびゃく - Enter for the next number");
  EXPECT_EQ(session_.VerdictLook(), TLook::Plain);
  EXPECT_EQ(session_.Caption(kCaption), "Vantu - Numbers - 0 of 1 right");
  EXPECT_TRUE(session_.MissedRules().empty()) << "giving up names no rule";
}

TEST_F(SayDrillTest, MissedNumbersComeBackAfterThreeOthers) {
  // Wrong answers naming no sound change, so the draws are not weighted.
  StartAsked(300);
  Answer("nihyaku");
  for (const int other : {11, 12, 13}) {
    Next(other);
    Answer("zzz");
  }
  ASSERT_TRUE(session_.MissedRules().empty());
  Do(session_.Enter(field_));
  EXPECT_EQ(session_.SayAsked(), "300") << "the first number missed comes back";
  Answer("san-byaku");
  EXPECT_EQ(session_.VerdictLook(), TLook::Right);
}

TEST_F(SayDrillTest, AMissedSoundChangeMakesItsNumbersDrawnMoreOftenFromThenOn) {
  StartAsked(300);
  Answer("sanbyaku");
  EXPECT_TRUE(session_.MissedRules().empty());
  // Nothing missed: the first number drawn is asked.
  Next(5);

  Answer("ごひゃく");
  Answer("");  // through to the next
  draws_.Give({301});
  Do(session_.SetMode(TMode::Read));
  draws_.Give({300});
  Do(session_.SetMode(TMode::Say));
  Answer("sanhyaku");
  EXPECT_EQ(session_.MissedRules(), std::vector<std::string>{kHundredsRule});
  EXPECT_NE(session_.Help().find(kSayMoreOften), std::string::npos) << "the help line says so";

  // Of up to three numbers drawn, the first making the missed change is asked.
  draws_.Give({5, 7, 3300});
  Do(session_.Enter(field_));
  EXPECT_EQ(session_.SayAsked(), "3300");
  EXPECT_EQ(draws_.Left(), 0u);
  Answer("sanzen sanbyaku");
  draws_.Give({5, 7, 8});
  Do(session_.Enter(field_));
  EXPECT_EQ(session_.SayAsked(), "8") << "none makes it: the last drawn";

  // Another drill and back keeps them: the draw still favours the missed change.
  draws_.Give({1});
  Do(session_.SetMode(TMode::Read));
  draws_.Give({5, 7, 300});
  Do(session_.SetMode(TMode::Say));
  EXPECT_EQ(session_.MissedRules(), std::vector<std::string>{kHundredsRule});
  EXPECT_EQ(session_.SayAsked(), "300");
}

TEST_F(SayDrillTest, WithSpeakingOnTheRightReadingIsSpokenAfterTheVerdictOnly) {
  session_.SetSpeaking(true);
  StartAsked(300);
  EXPECT_TRUE(said_.empty()) << "asking says nothing: it would give the answer away";
  EXPECT_TRUE(session_.SayAgain().Say.empty());
  Answer("sanhyaku");
  EXPECT_EQ(said_, std::vector<std::string>{"さんびゃく"});
  EXPECT_EQ(session_.SayAgain().Say, "さんびゃく");
  EXPECT_FALSE(session_.Menu().ListenEnabled) << "listening is the writing drill's";
}

TEST_F(SayDrillTest, LeavingTheDrillGivesTheOthersBackAsTheyWere) {
  StartAsked(300);
  Answer("sanhyaku");
  draws_.Give({4096});
  Do(session_.SetMode(TMode::Read));
  EXPECT_EQ(field_, "4096");
  EXPECT_EQ(session_.Reading(), "");
  EXPECT_EQ(session_.Help(), "");
  EXPECT_EQ(session_.Caption(kCaption), kCaption);
  EXPECT_EQ(session_.VerdictLook(), TLook::Plain);
  Do(session_.Enter(field_));
  EXPECT_EQ(session_.Reading(), "yon-sen kyuu-juu roku");
}

TEST(MarkDifferenceTest, BracketsWhereTheAnswerAndTheReadingDiffer) {
  struct Case {
    const char* answer;
    const char* right;
    const char* markedAnswer;
    const char* markedRight;
  };
  const Case cases[] = {
      {"sanhyaku", "san-byaku", "san[h]yaku", "san-[b]yaku"},
      {"SAN HYAKU", "san-byaku", "SAN [H]YAKU", "san-[b]yaku"},
      {"さんひゃく", "さんびゃく", "さん[ひ]ゃく", "さん[び]ゃく"},
      // The separators inside a difference stay where they are, outside the brackets' ends.
      {"ichisen", "is-sen", "i[chi]sen", "i[s]-sen"},
      // One side has nothing the other lacks: an empty mark shows where.
      {"yonju", "yon-juu", "yonju[]", "yon-ju[u]"},
      {"ni", "nana", "n[i]", "n[ana]"},
      // The spellings of one sound are no difference: m for n, nn, a long vowel however written.
      {"sampon", "san-bon", "sam[p]on", "san-[b]on"},
      {"yonnin", "yo-nin", "yo[n]nin", "yo-[]nin"},
      {"jūshi", "juu yon", "jū[shi]", "juu [yon]"},
      {"tōka", "too-ka", "tōka[]", "too-ka[]"},
      {"yōka", "yok-ka", "y[ō]ka", "yo[k]-ka"},
      {"kyuuji", "ku-ji", "k[yuu]ji", "k[u]-ji"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const TMarked marked = MarkDifference(c.answer, c.right);
    EXPECT_EQ(marked.Answer, c.markedAnswer);
    EXPECT_EQ(marked.Right, c.markedRight);
  }
}

// A wrong answer is marked against the right reading nearest it: an accepted form it keeps is no difference.
TEST(MarkDifferenceTest, TheVerdictMarksAgainstTheNearestRightReading) {
  const std::string answer = "juunanaji gojuuyonfun";
  const reading::SaidVerdict verdict = reading::JudgeSaid("17:54", reading::Topic::Time, answer);
  ASSERT_EQ(verdict.kind, reading::SaidVerdict::Kind::Wrong);
  EXPECT_EQ(SaidVerdictText(verdict, answer, "juu shichi-ji go-juu yon-pun", {}),
            "\u00D7 Wrong: juunanaji gojuuyon[f]un - it was \u25CB juu shichi-ji go-juu yon-pun (juu nana-ji go-juu "
            "yon-[p]un)");
  const std::string sampon = "sampon";
  EXPECT_EQ(SaidVerdictText(reading::JudgeSaid("3本", reading::Topic::Counter, sampon), sampon, "san-bon", {}),
            "\u00D7 Wrong: sam[p]on - it was \u25CB san-[b]on");
}

TEST(MarkDifferenceTest, ALongMarkedTextKeepsTheCharactersNearestItsBrackets) {
  struct Case {
    const char* marked;
    size_t around;
    const char* kept;
  };
  const Case cases[] = {
      // Cut at a blank among the characters kept, else between characters.
      {"kyuuman kyuusen kyuuhyaku kyuujuu [hachi]", 10, "\u2026kyuujuu [hachi]"},
      {"さんびゃくまんにせん[よ]んひゃくななじゅう", 4, "\u2026んにせん[よ]んひゃく\u2026"},
      {"x[abcdefghij]", 2, "x[abcd\u2026]"},
      {"[a]bcdef ghij", 6, "[a]bcdef\u2026"},
      {"short [x] one", 16, "short [x] one"},
      {"no marks at all", 2, "no marks at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    EXPECT_EQ(AroundTheMarks(c.marked, c.around), c.kept);
  }
  // A verdict on an answer typed on and on keeps to the difference; one of a reading's
  // length is whole.
  const reading::SaidVerdict wrong = reading::JudgeSaid("300", reading::Topic::Number, "sanhyaku");
  const std::string typed = "sanhyaku" + std::string(60, 'a');
  const std::string verdict =
      SaidVerdictText(reading::JudgeSaid("300", reading::Topic::Number, typed), typed, "san-byaku", {});
  EXPECT_LT(verdict.size(), 80u) << verdict;
  EXPECT_NE(verdict.find("\u2026"), std::string::npos) << verdict;
  EXPECT_EQ(SaidVerdictText(wrong, "sanhyaku", "san-byaku", {}),
            "\u00D7 Wrong: san[h]yaku - it was \u25CB san-[b]yaku");
}

TEST(SayDrillSoundChanges, NamesTheChangesAReadingMakesAndNoneItMayLeaveUndone) {
  EXPECT_EQ(reading::SoundChanges("300", reading::Topic::Number), std::vector<std::string>{kHundredsRule});
  EXPECT_EQ(reading::SoundChanges("3300", reading::Topic::Number).size(), 2u);
  EXPECT_TRUE(reading::SoundChanges("42", reading::Topic::Number).empty());
  EXPECT_TRUE(reading::SoundChanges("x", reading::Topic::Number).empty());
  EXPECT_FALSE(reading::SoundChanges("3本", reading::Topic::Counter).empty());
}

}  // namespace
