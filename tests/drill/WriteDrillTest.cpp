// The reverse drill's judging and score, without a window.
#include "drill/WriteDrill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TVerdict = TWriteDrill::TVerdict;

// One row of the answer table: the number asked, the text typed in reply and the verdict expected.
struct AnswerCase {
  int asked;
  std::string answer;
  TVerdict verdict;
};

// GoogleTest prints a failing row through this operator; without it the row would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
  return out << "asked " << c.asked << ", answer \"" << c.answer << "\"";
}

// Leading zeros, a leading blank and a plus sign are accepted, while a trailing blank, a minus
// sign or blanks alone are refused. 2147483648 is one past the largest 32-bit int, yet must still
// be judged Wrong, not refused. Empty text gives up the question.
const AnswerCase kAnswers[] = {
    {42, "42", TVerdict::Right},
    {42, "0042", TVerdict::Right},
    {42, " +42", TVerdict::Right},
    {0, "0", TVerdict::Right},
    {0, "00000", TVerdict::Right},
    {99999, "99999", TVerdict::Right},
    {10010, "10010", TVerdict::Right},
    {42, "24", TVerdict::Wrong},
    {42, "420", TVerdict::Wrong},
    {10010, "1001", TVerdict::Wrong},  // same digits but one place short
    {0, "100000", TVerdict::Wrong},    // above what can be asked: still a number
    {99999, "2147483648", TVerdict::Wrong},
    {42, "", TVerdict::Revealed},
    {42, "abc", TVerdict::NotANumber},
    {42, "42 ", TVerdict::NotANumber},
    {42, "-42", TVerdict::NotANumber},
    {42, "   ", TVerdict::NotANumber},
};

class AnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, JudgesByTheReadingsGrammarAndKeepsScore) {
  const AnswerCase& c = GetParam();
  TWriteDrill drill;
  drill.Ask(std::to_string(c.asked));
  EXPECT_EQ(drill.Answer(c.answer), c.verdict);
  const bool judged = c.verdict != TVerdict::NotANumber;
  // Giving up counts as asked but not as right: "" scores 0 of 1, while "abc" leaves 0 of 0.
  EXPECT_EQ(drill.AskedCount(), judged ? 1 : 0);
  EXPECT_EQ(drill.RightCount(), c.verdict == TVerdict::Right ? 1 : 0);
  // A refused answer leaves the number asked; a judged one ends the question.
  EXPECT_EQ(drill.Asking(), !judged);
  // The number stays readable after judging, in its plain form: "0042" leaves "42".
  EXPECT_EQ(drill.Asked(), std::to_string(c.asked));
}

// Tests are numbered by row position, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest, testing::ValuesIn(kAnswers));

TEST(WriteDrillTest, ScoreRunsOverSeveralQuestionsAndResetStartsOver) {
  TWriteDrill drill;
  EXPECT_EQ(ScoreCaption("Vantu - Numbers", drill.RightCount(), drill.AskedCount()), "Vantu - Numbers - 0 of 0 right");
  drill.Ask("7");
  EXPECT_EQ(drill.Answer("7"), TVerdict::Right);
  drill.Ask("8");
  EXPECT_EQ(drill.Answer("x"), TVerdict::NotANumber);  // refused: still asking 8
  EXPECT_EQ(drill.Answer("9"), TVerdict::Wrong);
  drill.Ask("9");
  EXPECT_EQ(drill.Answer(""), TVerdict::Revealed);
  drill.Ask("10");  // asked, never answered: not counted
  drill.Ask("11");
  EXPECT_EQ(drill.Answer("11"), TVerdict::Right);
  // 7 and 11 were right, 8 was missed and 9 revealed, which makes 2 of 4.
  EXPECT_EQ(ScoreCaption("Vantu - Numbers", drill.RightCount(), drill.AskedCount()), "Vantu - Numbers - 2 of 4 right");

  drill.Reset();
  EXPECT_EQ(drill.AskedCount(), 0);
  EXPECT_EQ(drill.RightCount(), 0);
  EXPECT_FALSE(drill.Asking());
}

TEST(WriteDrillTest, AnswerWithNothingAskedJudgesNothing) {
  TWriteDrill drill;
  // "0" is a well-formed answer, so it is refused only because no question is open.
  EXPECT_EQ(drill.Answer("0"), TVerdict::NotANumber);
  drill.Ask("5");
  EXPECT_EQ(drill.Answer("5"), TVerdict::Right);
  EXPECT_EQ(drill.Answer("5"), TVerdict::NotANumber);  // answered once only
  EXPECT_EQ(drill.AskedCount(), 1);
}

TEST(WriteDrillTest, VerdictsAreToldInWordsAndMarks) {
  EXPECT_EQ(VerdictText(TVerdict::Right, "42"), "\u25CB Right: 42");
  // The third argument is the answer as typed, needed only for a wrong one.
  EXPECT_EQ(VerdictText(TVerdict::Wrong, "42", "24"), "\u00D7 Wrong: 24 - it was \u25CB 42");
  EXPECT_EQ(VerdictText(TVerdict::Revealed, "0"), "The number was \u25CB 0");
  EXPECT_EQ(VerdictText(TVerdict::NotANumber, "42"), "");
  // A pasted answer of any length is cut to a glance.
  const std::string pasted(1 << 20, '7');
  // Only the typed answer is shortened, its cut marked by three dots; the number asked stays
  // whole.
  EXPECT_EQ(VerdictText(TVerdict::Wrong, "42", pasted), "\u00D7 Wrong: 77777777777777777777... - it was \u25CB 42");
}

}  // namespace
