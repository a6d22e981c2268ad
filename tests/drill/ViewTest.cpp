// The window's view of the drill, built without a window: a frame shaped like the main
// window as designed, text measured by a simple rule (every character as wide as half
// its font's height, a kana or kanji as wide as the height). Which family each text
// needs, where long texts break or shrink, and that a key changing nothing else changes
// nothing else in the view.
#include "drill/View.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillSession.h"
#include "drill/Texts.h"
#include "tests/support/GivenDraws.h"

namespace {

using GuiTest::TGivenDraws;
using TMode = TDrillSession::TMode;

constexpr TViewColor kGrey = 0x808080;
constexpr TViewColor kRed = 0x0000FF;

// Characters, not bytes: a UTF-8 sequence counts once.
int Characters(std::string_view text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

int Width(const TViewFont& font, std::string_view text) {
  int width = 0;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    width += length == 3 ? font.Height : font.Height / 2;
    at += length;
  }
  return width;
}

// The main window as designed, at 96 pixels per inch.
TViewFrame Frame() {
  return TViewFrame{
      .ClientWidth = 411,
      .ClientHeight = 159,
      .OuterWidth = 417,
      .Caption = "Vantu - Numbers",
      .Hint = "the window's hint",
      .FieldCaption = {.Left = 40, .Top = 16, .Text = "Number to Translate", .FontHeight = 13, .Color = kGrey},
      .ListCaption = {.Left = 236, .Top = 16, .Text = "Maximum Random Number", .FontHeight = 13, .Color = kGrey},
      .ReadingCaption = {.Left = 141, .Top = 86, .Text = "Nihongo Translation", .FontHeight = 13, .Color = kGrey},
      .Reading = {.Left = 133, .Top = 104, .Width = 28, .Height = 23, .Text = "----", .FontHeight = 19,
                  .Color = kRed},
      .Help = {.Left = 57, .Top = 148, .Text = "the window's help line", .FontHeight = 9, .Color = kGrey},
      .Field = {.Left = 44, .Top = 36, .Width = 105, .Height = 35, .FontHeight = 24, .Color = kRed},
      .List = {.Left = 265, .Top = 38, .Width = 85, .Height = 21, .FontHeight = 11, .Color = 0x000080},
      .Scale = [](int designed) { return designed; },
      .TextWidth = [](TViewSlot, const TViewFont& font, std::string_view text) { return Width(font, text); },
      .LineHeight = [](TViewSlot, const TViewFont& font) { return font.Height + 2; },
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Every line of a label inside the window's width, and all of it between `top` and the foot.
void ExpectInside(const TViewLabel& label, int top) {
  const std::vector<std::string> lines = Lines(label.Text);
  for (const std::string& line : lines) EXPECT_LE(Width(label.Font, line), 411) << line;
  EXPECT_GE(label.Top, top) << label.Text;
  EXPECT_LE(label.Top + static_cast<int>(lines.size()) * (label.Font.Height + 2), 159) << label.Text;
}

TEST(ViewTest, TheFamilyFollowsTheTextsCharacters) {
  struct Row {
    std::string_view text;
    TFontClass font;
  };
  for (const Row& row : {Row{"", TFontClass::Latin}, Row{"yon-sen kyuu-juu roku", TFontClass::Latin},
                         Row{"¥1,000", TFontClass::Latin}, Row{"\u00D7", TFontClass::Latin},
                         Row{"30,144円", TFontClass::Japanese}, Row{"3本", TFontClass::Japanese},
                         Row{"さんびゃく", TFontClass::Japanese}, Row{"\u25CB Right: 42", TFontClass::Japanese},
                         Row{"jit-chou\u2026", TFontClass::Japanese}, Row{"\uFF14\uFF12", TFontClass::Japanese}}) {
    EXPECT_EQ(FontClassOf(row.text), row.font) << row.text;
  }
}

// The drill as the program starts it: every text as the window defines it, the reading
// in the reading's own font centred on the window where the window puts it.
TEST(ViewTest, TheProgramsOwnDrillIsTheWindowAsDefined) {
  TGivenDraws draws{4096};
  TDrillSession session(draws);
  session.Draw();
  const TViewFrame frame = Frame();
  TDrillView view = BuildView(session, frame);
  EXPECT_EQ(view.Caption, "Vantu - Numbers");
  EXPECT_EQ(view.Hint, "the window's hint");
  EXPECT_EQ(view.FieldCaption.Text, "Number to Translate");
  EXPECT_EQ(view.ListCaption.Text, "Maximum Random Number");
  EXPECT_EQ(view.Help, (TViewLabel{"the window's help line", {TFontClass::Latin, 9, kGrey}, 57, 148}));
  EXPECT_EQ(view.Field, (TViewField{{TFontClass::Latin, 24, kRed}, 44, 36, 105, 35}));
  EXPECT_EQ(view.List.Entries, (std::vector<std::string>{"9", "99", "999", "9999", "99999"}));
  EXPECT_EQ(view.List.Selected, 3);
  EXPECT_EQ(view.List.Width, 85) << "the list keeps its width";
  EXPECT_EQ(view.ReadingCaption.Left, 411 / 2 - Width(view.ReadingCaption.Font, "Nihongo Translation") / 2);
  EXPECT_EQ(view.Reading.Text, "");

  session.Enter();
  view = BuildView(session, frame, &view);
  const TViewFont reading{TFontClass::Latin, 19, kRed};
  EXPECT_EQ(view.Reading, (TViewLabel{"yon-sen kyuu-juu roku", reading, 417 / 2 - Width(reading, "yon-sen kyuu-juu roku") / 2, 104}));
  session.SetScript(reading::Script::Hiragana);
  view = BuildView(session, frame, &view);
  EXPECT_EQ(view.Reading.Font.Class, TFontClass::Japanese);
  const int left = view.Reading.Left;
  // The next number: no reading, its place kept.
  session.Enter();
  view = BuildView(session, frame, &view);
  EXPECT_EQ(view.Reading.Text, "");
  EXPECT_EQ(view.Reading.Left, left);
  EXPECT_EQ(view.Reading.Top, 104);
}

// The say-it drill's number stands in the family its characters need, whatever the
// script: a price's 円 and a count's counter in the Japanese one in romaji, a plain
// number in the window's own in hiragana.
TEST(ViewTest, TheNumberAskedIsDrawnInTheFamilyItsCharactersNeed) {
  struct Row {
    reading::Topic topic;
    reading::Script script;
    std::vector<int> draws;
    std::string shown;
    TFontClass font;
  };
  const std::vector<Row> rows = {
      {reading::Topic::Price, reading::Script::Romaji, {0, 30144 - 100}, "30,144円", TFontClass::Japanese},
      {reading::Topic::Number, reading::Script::Hiragana, {300}, "300", TFontClass::Latin},
      {reading::Topic::Number, reading::Script::Romaji, {300}, "300", TFontClass::Latin},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SelectMaximum(4);
    session.SetTopic(row.topic);
    session.SetScript(row.script);
    session.SelectMaximum(4);
    for (const int drawn : row.draws) draws.Give({drawn});
    session.SetMode(TMode::Say);
    ASSERT_EQ(session.Reading(), row.shown);
    const TDrillView view = BuildView(session, Frame());
    EXPECT_EQ(view.Reading.Text, row.shown);
    EXPECT_EQ(view.Reading.Font.Class, row.font);
  }
  // A count with its counter, whichever is drawn.
  TGivenDraws draws;
  TDrillSession session(draws);
  session.SetTopic(reading::Topic::Counter);
  session.SetMode(TMode::Say);
  const TDrillView view = BuildView(session, Frame());
  EXPECT_EQ(view.Reading.Text, session.Reading());
  EXPECT_EQ(view.Reading.Font.Class, TFontClass::Japanese) << view.Reading.Text;
}

// A long reading beyond the drill's own numbers: on one line, shrunk a little, or broken
// between words onto at most three lines, each inside the window, between the reading's
// caption and the help line.
TEST(ViewTest, ALongReadingShrinksOrBreaksBetweenItsWordsInsideTheWindow) {
  struct Row {
    reading::Topic topic;
    reading::Script script;
    std::string number;
  };
  for (const Row& row : {Row{reading::Topic::LargeNumber, reading::Script::Hiragana, "9999999999999999"},
                         Row{reading::Topic::LargeNumber, reading::Script::Romaji, "7777777777777777"},
                         Row{reading::Topic::Price, reading::Script::Kanji, "9999999999999999"},
                         Row{reading::Topic::Time, reading::Script::Romaji, "7:45"}}) {
    SCOPED_TRACE(row.number);
    TGivenDraws draws;
    TDrillSession session(draws);
    session.SetTopic(row.topic);
    session.SetScript(row.script);
    ASSERT_EQ(session.Translate(row.number).Refusal, TDrillSession::TRefusal::Accepted);
    const TDrillView view = BuildView(session, Frame());
    const std::vector<std::string> lines = Lines(view.Reading.Text);
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() || row.script != reading::Script::Romaji ? "" : " ") + line;
    EXPECT_EQ(joined, session.Reading()) << "every word once, in order";
    EXPECT_LE(lines.size(), 3u);
    EXPECT_GE(view.Reading.Font.Height, 11);
    for (const std::string& line : lines) EXPECT_LE(Width(view.Reading.Font, line), 411 - 2 * 8) << line;
    EXPECT_GE(view.Reading.Top, 86 + 13 + 2) << "over the reading's caption";
    EXPECT_LE(view.Reading.Top + static_cast<int>(lines.size()) * (view.Reading.Font.Height + 2), view.Help.Top);
  }
}

// The say-it drill's verdict: green when right, red when wrong, wrapped and shrunk whole
// below the number; the field's font shrinks so a long answer stays in view.
TEST(ViewTest, TheVerdictWrapsBelowTheNumberInItsColourAndTheAnswerStaysInView) {
  TGivenDraws draws{300};
  TDrillSession session(draws);
  session.SetScript(reading::Script::Hiragana);
  session.SetMode(TMode::Say);
  const std::string answer = "sanhyaku sanhyaku sanhyaku sanhyaku sanhyaku";
  session.FieldChanged(answer);
  TDrillView view = BuildView(session, Frame());
  EXPECT_LE(Width(view.Field.Font, answer), view.Field.Width - 8);
  EXPECT_GE(view.Field.Font.Height, 8);
  EXPECT_LT(view.Field.Font.Height, 24);
  EXPECT_EQ(view.Field.Font.Class, TFontClass::Japanese);
  session.Enter("sanhyaku");
  view = BuildView(session, Frame());
  EXPECT_EQ(view.Help.Font.Color, kWrongColor);
  EXPECT_EQ(view.Help.Font.Class, TFontClass::Japanese);
  EXPECT_NE(view.Help.Text.find('\n'), std::string::npos) << "the missed rule on a line of its own";
  ExpectInside(view.Help, 104 + 23);
  EXPECT_GE(view.Help.Font.Height, 9);

  draws.Give({42, 42, 42});  // the draw favours the missed change: three tries
  session.Enter();
  ASSERT_EQ(session.SayAsked(), "42");
  session.Enter("yon-juu ni");
  view = BuildView(session, Frame());
  EXPECT_EQ(view.Help.Font.Color, kRightColor);
  ExpectInside(view.Help, 104 + 23);
}

TEST(ViewTest, WrappingBreaksAtBlanksAndNeverBeforeASmallKana) {
  const TViewFont font{TFontClass::Japanese, 10, 0};
  const auto width = [&](std::string_view text) { return Width(font, text); };
  EXPECT_EQ(WrappedText("one two three", 40, width), "one two\nthree");
  EXPECT_EQ(WrappedText("one\ntwo", 400, width), "one\ntwo") << "a line of its own stays so";
  // Six kana to a line at most; ゃ may not start one, so the line before it ends early.
  const std::string wrapped = WrappedText("さんびゃくさんびゃくさんびゃく", 60, width);
  for (const std::string& line : Lines(wrapped)) {
    EXPECT_LE(width(line), 60) << wrapped;
    EXPECT_FALSE(line.starts_with("ゃ")) << wrapped;
    EXPECT_GT(Characters(line), 0) << wrapped;
  }
}

// What a digit typed changes is the field's text alone: the view is the same, so the
// window writes nothing. A reading shown changes the reading alone.
TEST(ViewTest, ADigitTypedLeavesTheViewAsItWas) {
  TGivenDraws draws{12};
  TDrillSession session(draws);
  session.Draw();
  const TDrillView drawn = BuildView(session, Frame());
  session.FieldChanged("123");
  const TDrillView typed = BuildView(session, Frame(), &drawn);
  EXPECT_EQ(typed, drawn);
  session.Enter();
  TDrillView read = BuildView(session, Frame(), &typed);
  EXPECT_EQ(read.Reading.Text, "hyaku ni-juu san");
  read.Reading = typed.Reading;
  EXPECT_EQ(read, typed) << "more than the reading changed";
}

}  // namespace
