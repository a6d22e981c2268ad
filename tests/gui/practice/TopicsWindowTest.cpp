// The topics on the main window, driven by real key presses: the list's entries and the
// field follow the topic chosen by its shortcut, the drill's own window comes back whole,
// and a reading too long for one line stands on several, centred, between its caption and
// the help line.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "reading/Reading.h"
#include "runtime/SysUtils.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "drill/Topics.h"
#include "window/VantuNumDefinition.h"

namespace {

// An unknown name marks the test failed but does not stop it: the first row of the definition
// comes back, so the checks that follow run against the wrong control. Look for this failure first
// when several are reported.
const TControlDef& Defined(std::string_view name) {
  for (const TControlDef& row : VantuNumsFormDefinition().Controls) {
    if (row.Name == name) return row;
  }
  ADD_FAILURE() << "no control " << name;
  return VantuNumsFormDefinition().Controls.front();
}

// Copies the captions in table order, so comparing the result with the list's items checks their
// number and order as well as their text.
std::vector<std::string> CaptionsOf(reading::Topic topic) {
  std::vector<std::string> captions;
  for (const TMaximum& maximum : TopicRow(topic).Maxima) captions.emplace_back(maximum.Caption);
  return captions;
}

class TopicsWindowTest : public GuiTest::MainWindowFixture<> {
 protected:
  // Sends the digit with Ctrl and waits until the session reports the topic. A failed ASSERT here
  // returns from this helper only; the calling test goes on.
  void Choose(KeySym digit, reading::Topic topic) {
    GuiTest::PressKeyAndHandle(digit, false, true);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Session().NumberTopic() == topic; }));
  }
};

TEST_F(TopicsWindowTest, TheListAndTheFieldFollowTheTopicAndComeBackAsDefined) {
  const TControlDef& field = Defined("NumEB");
  // The definition holds design units, so its font goes through the form's scale before it can be
  // compared with the live field's.
  const TFont definedFont = form_->DesignScale()(field.Font);
  // Taken before the first switch of topic: it serves both to show that the field grows and to
  // show that it returns to its old width.
  const int definedWidth = form_->NumEB->Width();
  // Picked before leaving the Number topic, because the return to it below must select entry 1
  // again and keep the drawn number to 99 at most.
  PickEntry(1);

  Choose(XK_5, reading::Topic::LargeNumber);
  EXPECT_EQ(form_->MaxRandCB->Items(), CaptionsOf(reading::Topic::LargeNumber));
  EXPECT_EQ(form_->MaxRandCB->ItemIndex(), TopicRow(reading::Topic::LargeNumber).DefaultMaximum);
  EXPECT_GT(form_->NumEB->Width(), definedWidth);
  EXPECT_LE(form_->NumEB->Left() + form_->NumEB->Width(), form_->MaxRandCB->Left()) << "the field runs into the list";
  // The longest number of the topic fits the field whole: no scrolling.
  TCanvas canvas(form_->NumEB->Font());
  // Measures the text the topic puts in the field, not the bare sixteen digits, in the font the
  // field has after the switch.
  EXPECT_LT(canvas.TextWidth(FieldTextOf(reading::Topic::LargeNumber, 9'999'9999'9999'9999)), form_->NumEB->Width());
  EXPECT_NE(Field().find(','), std::string::npos) << Field();

  Choose(XK_6, reading::Topic::Price);
  EXPECT_EQ(form_->MaxRandCB->Items(), CaptionsOf(reading::Topic::Price));
  EXPECT_TRUE(Field().ends_with("円")) << Field();

  Choose(XK_4, reading::Topic::Number);
  const std::span<const std::string_view> defined = Defined("MaxRandCB").Items;
  EXPECT_EQ(form_->MaxRandCB->Items(), std::vector<std::string>(defined.begin(), defined.end()));
  EXPECT_EQ(form_->MaxRandCB->ItemIndex(), 1) << "the entry chosen before is chosen again";
  EXPECT_EQ(form_->NumEB->Width(), definedWidth);
  EXPECT_EQ(form_->NumEB->Font().Name, definedFont.Name);
  EXPECT_EQ(form_->NumEB->Font().Height, definedFont.Height);
  EXPECT_LE(StrToInt(Field()), 99);
}

TEST_F(TopicsWindowTest, AfterAReadingOnTwoLinesTheDrillsOwnReadingStandsWhereDefined) {
  const int definedTop = form_->DesignScale()(Defined("ResultLbl").Top);
  GuiTest::PressKeyAndHandle(XK_2, false, true);  // hiragana
  Choose(XK_5, reading::Topic::LargeNumber);
  // Emptied directly, so this test does not depend on the first key typed replacing the drawn
  // number.
  form_->NumEB->SetText("");
  GuiTest::TypeText("1010101010101010");  // two lines in the reading's own size
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading().find('\n') != std::string::npos; })) << Reading();
  // Without this the last check on the top would prove nothing: a label that had never moved would
  // pass it too.
  ASSERT_NE(form_->ResultLbl->Top(), definedTop) << "the two lines were expected to stand higher";

  Choose(XK_4, reading::Topic::Number);
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Translated(); }));
  EXPECT_EQ(form_->ResultLbl->Top(), definedTop);
  // Each width is halved on its own, as integers: a form of 400 and a text of 101 give 200 - 50 =
  // 150, while halving the difference would give 149.
  EXPECT_EQ(form_->ResultLbl->Left(), form_->Width() / 2 - form_->ResultLbl->Canvas().TextWidth(Reading()) / 2);
}

// Beyond the drill's own numbers the first key typed replaces the drawn number, and a
// reading on show goes as soon as the field changes, so Enter reads what was typed; in
// counters the counter stays beside the typed count. The captions name the topic.
TEST_F(TopicsWindowTest, TypingReplacesTheDrawnNumberAndEnterReadsIt) {
  Choose(XK_7, reading::Topic::Time);
  EXPECT_EQ(form_->Label2->Caption(), "Minutes");
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers - Times - romaji");
  const std::string drawn = Field();
  GuiTest::TypeText("9:30");
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Field() == "9:30"; })) << Field() << " after " << drawn;
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Translated(); }));
  // After a reading, the key edits the typed text instead of replacing it: 9:30 loses only its
  // last character.
  GuiTest::PressKeyAndHandle(XK_BackSpace);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Field() == "9:3"; })) << Field();
  EXPECT_TRUE(Reading().empty()) << "the reading of 9:30 stays beside " << Field();
  // Completes 9:3 to 9:35. If the old reading still counted as shown, Enter would draw a new time
  // instead of reading this one.
  GuiTest::TypeText("5");
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Translated(); }));
  EXPECT_EQ(Field(), "9:35") << "Enter drew over the typed time";
  // The expected text comes from the reader itself, so this checks that the window hands over the
  // right text, script and topic, not that the reading is correct Japanese.
  EXPECT_EQ(form_->Session().Reading(),
            reading::ReadNumberText("9:35", reading::Script::Romaji, reading::Topic::Time).text);

  // Queued before the switch, since choosing the topic draws at once and the field is checked
  // straight after.
  draws_.Give({2, 2, 1});  // 本, 3
  Choose(XK_9, reading::Topic::Counter);
  ASSERT_EQ(Field(), "3本");
  EXPECT_EQ(form_->Label2->Caption(), "Counters");
  GuiTest::TypeText("8");
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Field() == "8本"; })) << Field();
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Translated(); }));
  // The sound change shows that count and counter were read together, not as hachi and hon side by
  // side.
  EXPECT_EQ(form_->Session().Reading(), "hap-pon");

  Choose(XK_4, reading::Topic::Number);
  EXPECT_EQ(form_->Label2->Caption(), Defined("Label2").Text);
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers");
}

// One case of the test below. The name becomes part of the GoogleTest name, so it must be unique
// and hold only letters, digits and underscores.
struct LongReadingRow {
  const char* name;
  KeySym script;  // with Ctrl
  KeySym topic;
  const char* typed;
  bool severalLines;
};

class LongReading : public GuiTest::MainWindowFixture<::testing::TestWithParam<LongReadingRow>> {};

TEST_P(LongReading, StandsWholeInsideTheWindowCentredBetweenItsCaptionAndTheHelpLine) {
  const LongReadingRow& row = GetParam();
  GuiTest::PressKeyAndHandle(row.script, false, true);
  GuiTest::PressKeyAndHandle(row.topic, false, true);
  // Waits for a topic other than Number, so a row whose topic key selects Number would time out
  // here.
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().NumberTopic() != reading::Topic::Number; }));
  form_->NumEB->SetText("");
  GuiTest::TypeText(row.typed);
  GuiTest::PressKeyAndHandle(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Translated(); }));

  const std::string caption = Reading();
  // Checked both ways: a short reading that wraps fails just as a long one that does not.
  EXPECT_EQ(caption.find('\n') != std::string::npos, row.severalLines) << caption;
  const TLabel& label = *form_->ResultLbl;
  EXPECT_GE(label.Left(), 0);
  EXPECT_LE(label.Left() + label.Width(), form_->ClientWidth());
  EXPECT_GE(label.Top(), form_->Label1->Top() + form_->Label1->Height());
  EXPECT_LE(label.Top() + label.Height(), form_->Label4->Top());
  // One pixel is allowed for integer halving: a label 101 wide at 149 in a client width of 400
  // gives 149 + 50 - 200 = -1.
  EXPECT_LE(std::abs(label.Left() + label.Width() / 2 - form_->ClientWidth() / 2), 1) << "not centred";
  // The label is as wide as its widest line.
  TCanvas canvas(label.Font());
  int widest = 0;
  // A missing line break is clamped to the caption's length, which ends the loop after the last
  // line. For "ab\ncd" the lines start at 0 and 3, then start becomes 6, past the size of 5.
  for (size_t start = 0; start <= caption.size();) {
    const size_t end = std::min(caption.find('\n', start), caption.size());
    widest = std::max(widest, canvas.TextWidth(std::string_view(caption).substr(start, end - start)));
    start = end + 1;
  }
  EXPECT_EQ(widest, label.Width());
}

// Large numbers and prices each have a row on one line and a row that wraps. Some numbers are
// typed with commas and some without.
INSTANTIATE_TEST_SUITE_P(
    Readings, LongReading,
    ::testing::Values(LongReadingRow{"ShortLargeNumberOneLine", XK_1, XK_5, "1,0000,0001", false},
                      LongReadingRow{"LongestRomajiOnSeveralLines", XK_1, XK_5, "9999999999999999", true},
                      LongReadingRow{"LongestHiraganaOnSeveralLines", XK_2, XK_5, "9999999999999999", true},
                      LongReadingRow{"KanjiPriceOneLine", XK_3, XK_6, "123,456,789", false},
                      LongReadingRow{"LongestKanjiPriceOnSeveralLines", XK_3, XK_6, "9,999,999,999,999,999", true}),
    [](const ::testing::TestParamInfo<LongReadingRow>& row) { return std::string(row.param.name); });

}  // namespace
