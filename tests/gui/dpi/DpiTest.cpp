// The main window on a screen of another resolution: the window is designed at
// 96 pixels per inch, and at N ppi (Xft.dpi) the window, every control's place
// and size and every font are scaled by N/96; so is the message box, and so is a
// sub-menu, seen on the tests' own probe form. Run once per
// resolution, each in a private X server (see CMakeLists.txt), and once in one that
// sets no Xft.dpi, where the resolution is 96; VANTUNUM_EXPECTED_PPI names the
// resolution the server was given.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drill/Texts.h"
#include "drill/Topics.h"
#include "forms/Application.h"
#include "forms/Dialogs.h"
#include "forms/Menus.h"
#include "forms/Screen.h"
#include "forms/fltk/FltkNative.h"
#include "reading/Reading.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Steps.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

// The global the probe form is created into (declared in tests/forms/ProbeForm.h).
Probe::TProbeForm* ProbeForm = nullptr;

namespace {

// The window as designed at 96 ppi: every control's place, size and character height.
const TFormDef& Definition() { return VantuNumsFormDefinition(); }
bool IsLabel(const TControlDef& row) { return row.Class == TControlClass::Label; }

constexpr int kDesignPpi = 96;
const std::string kLongestReading = reading::ReadNumberText("99999").text;

class DpiTest : public GuiTest::MainWindowFixture<> {
 protected:
  void SetUp() override {
    StartMainWindow();
    ppi_ = ScreenPixelsPerInch();
  }

  int Scaled(int designed) const { return MulDivRounded(designed, ppi_, kDesignPpi); }
  TControl& Control(std::string_view name) const {
    TControl* control = form_->FindControl(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }

  // Shows the message box with `text` and looks at it, flushed to the screen, until
  // `seen` says it saw what it looks for; then closes it with Enter. Fails when that
  // did not happen.
  void LookAtMessageBox(const char* text, const std::function<bool(Fl_Window*)>& seen) {
    Fl_Window* box = nullptr;
    Steps steps({
                    [&] {
                      box = Fl::modal();
                      return box != nullptr && box->shown() && box->visible() && box->children() == 2;
                    },
                    [&] {
                      Fl::flush();
                      XSync(fl_display, False);
                      return seen(box);
                    },
                    [&] {
                      GuiTest::PressKey(XK_Return);
                      return true;
                    },
                },
                [] {
                  if (Fl_Window* open = Fl::modal()) open->hide();
                });
    Fl::add_timeout(
        0.0, [](void* message) { ShowMessage(static_cast<const char*>(message)); }, const_cast<char*>(text));
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && Fl::modal() == nullptr; }, 20.0))
        << "no text seen drawn in the box, or it did not close with Enter (stalled at step " << steps.StalledAt()
        << ")";
  }

  int ppi_ = 0;
};

TEST_F(DpiTest, RunsAtTheResolutionTheServerWasGiven) {
  const char* expected = std::getenv("VANTUNUM_EXPECTED_PPI");
  if (expected == nullptr) GTEST_SKIP() << "VANTUNUM_EXPECTED_PPI not set; running at " << ppi_ << " ppi";
  EXPECT_EQ(ppi_, std::atoi(expected)) << "Xft.dpi did not reach the program";
}

TEST_F(DpiTest, ClientAreaIsTheDesignedSizeScaled) {
  EXPECT_EQ(form_->ClientWidth(), Scaled(Definition().ClientWidth)) << ppi_ << " ppi";
  EXPECT_EQ(form_->ClientHeight(), Scaled(Definition().ClientHeight)) << ppi_ << " ppi";
}

TEST_F(DpiTest, ControlsAreAtTheDesignedPlacesScaled) {
  for (const TControlDef& d : Definition().Controls) {
    SCOPED_TRACE(std::string(d.Name) + " at " + std::to_string(ppi_) + " ppi");
    const TControl& c = Control(d.Name);
    if (d.Name == "Label1") {
      // Centred over the client area on its own width when the window is created.
      EXPECT_EQ(c.Left(), form_->ClientWidth() / 2 - c.Width() / 2);
    } else {
      EXPECT_EQ(c.Left(), Scaled(d.Left));
    }
    EXPECT_EQ(c.Top(), Scaled(d.Top));
    EXPECT_EQ(c.Font().Height, Scaled(d.Font.Height));
    if (!IsLabel(d)) {
      EXPECT_EQ(c.Width(), Scaled(d.Width));
      EXPECT_EQ(c.Height(), Scaled(d.Height));
    }
  }
}

TEST_F(DpiTest, LabelsSizeToTheirScaledText) {
  // A label sizes itself to its text, so its size follows the font actually
  // drawn rather than the table exactly. The font's pixel height is rounded
  // first (13 px at 1.5x is 19.5, drawn at 20: 2.6% more than 1.5x), so widths
  // are compared with the designed width times the ratio of the font heights.
  // Tolerance 3%: glyph advances are hinted to whole pixels at each size, and
  // above 96 ppi the help line's bitmap font is replaced by the scalable Tahoma
  // (measured: at most 2% off). Heights are the font's ascent plus descent, each
  // rounded on its own: one pixel either way.
  for (const TControlDef& d : Definition().Controls) {
    if (!IsLabel(d) || d.Name == "ResultLbl") continue;  // the reading is empty at start
    SCOPED_TRACE(std::string(d.Name) + " at " + std::to_string(ppi_) + " ppi");
    const TControl& c = Control(d.Name);
    const double expectedWidth = static_cast<double>(d.Width) * Scaled(d.Font.Height) / d.Font.Height;
    EXPECT_NEAR(c.Width(), expectedWidth, expectedWidth * 0.03);
    EXPECT_NEAR(c.Height(), Scaled(d.Height), 1);
    if (ppi_ == kDesignPpi) {
      // At the design resolution the definition holds exactly.
      EXPECT_EQ(c.Width(), d.Width);
      EXPECT_EQ(c.Height(), d.Height);
    }
  }
}

TEST_F(DpiTest, LongestReadingAndHelpLineFitInTheWindow) {
  form_->NumEB->SetText("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == kLongestReading; }));

  const int clientWidth = form_->ClientWidth(), clientHeight = form_->ClientHeight();
  for (const auto& control : form_->Controls()) {
    SCOPED_TRACE(control->Name() + " at " + std::to_string(ppi_) + " ppi");
    EXPECT_GE(control->Left(), 0);
    EXPECT_GE(control->Top(), 0);
    EXPECT_LE(control->Left() + control->Width(), clientWidth);
    EXPECT_LE(control->Top() + control->Height(), clientHeight);
  }
  // And the text itself, measured in the label's font, inside its label.
  for (TLabel* label : {form_->ResultLbl, form_->Label4}) {
    SCOPED_TRACE(label->Name());
    EXPECT_GE(label->Width(), label->Canvas().TextWidth(label->Caption()));
    EXPECT_GE(label->Height(), label->Canvas().TextHeight());
  }
}

TEST_F(DpiTest, NoTwoControlsOverlap) {
  form_->NumEB->SetText("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == kLongestReading; }));
  const auto& controls = form_->Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const TControl& a = *controls[i];
      const TControl& b = *controls[j];
      const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                         a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
      EXPECT_TRUE(apart) << a.Name() << " and " << b.Name() << " overlap at " << ppi_ << " ppi";
    }
  }
}

// The longest readings in hiragana (about 25 full-width characters) and kanji:
// drawn whole inside the client area less the margins, on one line, in the largest
// size of the Japanese font that fits, never over another control, and painted
// at both ends.
TEST_F(DpiTest, LongestJapaneseReadingsFitShrunkNeverClipped) {
  struct Row {
    const char* name;
    KeySym key;  // with Ctrl
    reading::Script script;
  };
  form_->NumEB->SetText("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == kLongestReading; }));
  for (const Row row : {Row{"hiragana", XK_2, reading::Script::Hiragana}, Row{"kanji", XK_3, reading::Script::Kanji}}) {
    SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(ppi_) + " ppi");
    const std::string expected = reading::ReadNumberText("99999", row.script).text;
    GuiTest::PressKey(row.key, false, true);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == expected; }));
    TLabel& label = *form_->ResultLbl;
    const int width = label.Canvas().TextWidth(expected);
    const int room = form_->ClientWidth() - 2 * Scaled(8);
    EXPECT_LE(width, room);
    EXPECT_EQ(label.Width(), width);
    EXPECT_GE(label.Left(), 0);
    EXPECT_LE(label.Left() + width, form_->ClientWidth());
    EXPECT_EQ(label.Font().Name, "IPAGothic");
    // The largest that fits: the next designed size up would not.
    int designed = 1;
    while (Scaled(designed) < label.Font().Height) ++designed;
    ASSERT_EQ(Scaled(designed), label.Font().Height);
    RecordProperty(std::string(row.name) + "DesignedHeight", designed);
    if (designed < ReadingFont().Height) {
      TFont bigger = label.Font();
      bigger.Height = Scaled(designed + 1);
      EXPECT_GT(TCanvas(bigger).TextWidth(expected), room) << "drawn at " << designed << ", one more fits too";
    }
    for (const auto& control : form_->Controls()) {
      if (control.get() == &label) continue;
      const TControl& b = *control;
      const bool apart = label.Left() + label.Width() <= b.Left() || b.Left() + b.Width() <= label.Left() ||
                         label.Top() + label.Height() <= b.Top() || b.Top() + b.Height() <= label.Top();
      EXPECT_TRUE(apart) << "the reading overlaps " << b.Name();
    }
    // Painted at both ends, once the window has been redrawn.
    const Window window = GuiTest::WindowOf(*form_);
    const int tenth = width / 10;
    EXPECT_TRUE(GuiTest::WaitUntil([&] {
      return GuiTest::CountRedPixels(window, label.Left(), label.Top(), tenth, label.Height()) > 0;
    })) << "left end";
    EXPECT_TRUE(GuiTest::WaitUntil([&] {
      return GuiTest::CountRedPixels(window, label.Left() + width - tenth, label.Top(), tenth, label.Height()) > 0;
    })) << "right end";
  }
}

// The longest reading of each topic in each script (the widest in the reading's own font of
// every time, every day, the counts of each counter, sixteen digits of each kind): drawn
// whole inside the window on at most three lines between the reading's caption and the help
// line, never in a smaller font than the help line's text, painted to both ends.
TEST_F(DpiTest, TheLongestReadingOfEachTopicInEachScriptStandsWholeAndLegible) {
  struct ScriptKey {
    reading::Script script;
    KeySym key;
  };
  std::map<reading::Topic, std::vector<std::string>> candidates;
  for (const char digit : std::string_view("123456789")) {
    candidates[reading::Topic::Number].push_back(std::string(5, digit));
    candidates[reading::Topic::LargeNumber].push_back(std::string(16, digit));
    candidates[reading::Topic::Price].push_back(std::string(16, digit));
  }
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      candidates[reading::Topic::Time].push_back(std::to_string(hour) + (minute < 10 ? ":0" : ":") +
                                                 std::to_string(minute));
    }
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= reading::DaysInMonth(month); ++day) {
      candidates[reading::Topic::Date].push_back(std::to_string(month) + "/" + std::to_string(day));
    }
  }
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    for (int count = 1; count <= counter.most; count += count < 10 ? 1 : count < 100 ? 11 : 111) {
      candidates[reading::Topic::Counter].push_back(std::to_string(count) + std::string(counter.text));
    }
  }
  const int margin = Scaled(8);
  const Window window = GuiTest::WindowOf(*form_);
  for (const ScriptKey script : {ScriptKey{reading::Script::Romaji, XK_1}, ScriptKey{reading::Script::Hiragana, XK_2},
                                 ScriptKey{reading::Script::Kanji, XK_3}}) {
    GuiTest::PressKey(script.key, false, true);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Session().ReadingScript() == script.script; }));
    for (const reading::TopicEntry& topic : reading::kEveryTopic) {
      ASSERT_FALSE(candidates[topic.topic].empty()) << "no texts of " << topic.name << " to read";
      GuiTest::PressKey(static_cast<KeySym>(TopicRow(topic.topic).ShortCut), false, true);  // the digit's KeySym
      ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Session().NumberTopic() == topic.topic; }));
      // The widest of the topic's readings in the reading's font at this resolution.
      TFont designed = ReadingFont();
      if (script.script != reading::Script::Romaji) designed.Name = JapaneseFontFamily();
      const TFont font = form_->DesignScale()(designed);
      const TCanvas measure(font);
      std::string longest, reading;
      int widest = -1;
      for (const std::string& text : candidates[topic.topic]) {
        const std::string candidate = reading::ReadNumberText(text, script.script, topic.topic).text;
        ASSERT_FALSE(candidate.empty()) << text;
        if (const int width = measure.TextWidth(candidate); width > widest) {
          widest = width;
          longest = text;
          reading = candidate;
        }
      }
      SCOPED_TRACE(longest + " " + reading + " at " + std::to_string(ppi_) + " ppi");
      if (form_->Session().Translated()) {
        GuiTest::PressKey(XK_Return);  // the next number: no reading on show
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return !form_->Session().Translated(); }));
      }
      form_->NumEB->SetText(longest);
      GuiTest::PressKey(XK_Return);
      ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Session().Reading() == reading; }));

      const TLabel& label = *form_->ResultLbl;
      const TLabel& help = *form_->Label4;
      const std::string caption = label.Caption();
      std::vector<std::string> lines;
      for (size_t start = 0; start <= caption.size();) {
        const size_t end = std::min(caption.find('\n', start), caption.size());
        lines.push_back(caption.substr(start, end - start));
        start = end + 1;
      }
      std::string joined;
      for (const std::string& line : lines)
        joined += (joined.empty() || script.script != reading::Script::Romaji ? "" : " ") + line;
      EXPECT_EQ(joined, reading) << "every word shown once, in order";
      EXPECT_LE(lines.size(), 3u) << caption;
      EXPECT_GE(label.Font().Height, help.Font().Height) << "smaller than the help line";
      EXPECT_GE(label.Font().Height, Scaled(11)) << "smaller than the help line's kana";
      const TCanvas drawn(label.Font());
      int widestLine = 0;
      size_t widestAt = 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        if (const int width = drawn.TextWidth(lines[i]); width > widestLine) {
          widestLine = width;
          widestAt = i;
        }
      }
      EXPECT_EQ(label.Width(), widestLine);
      // The drill's own reading stands where the window's formula puts it, inside the window;
      // the others keep the margins.
      const int kept = topic.topic == reading::Topic::Number && script.script == reading::Script::Romaji ? 0 : margin;
      EXPECT_GE(label.Left(), kept);
      EXPECT_LE(label.Left() + label.Width(), form_->ClientWidth() - kept);
      EXPECT_GE(label.Top(), form_->Label1->Top() + form_->Label1->Height()) << "over the reading's caption";
      EXPECT_LE(label.Top() + label.Height(), help.Top()) << "over the help line";
      EXPECT_GE(help.Left(), 0);
      EXPECT_LE(help.Left() + help.Width(), form_->ClientWidth());
      EXPECT_LE(help.Top() + help.Height(), form_->ClientHeight());
      // The widest line painted at both ends, once the window has been redrawn.
      const int lineHeight = drawn.TextHeight();
      const int lineTop = label.Top() + static_cast<int>(widestAt) * lineHeight;
      const int tenth = std::max(1, widestLine / 10);
      EXPECT_TRUE(GuiTest::WaitUntil([&] {
        return GuiTest::CountRedPixels(window, label.Left(), lineTop, tenth, lineHeight) > 0;
      })) << "left end";
      EXPECT_TRUE(GuiTest::WaitUntil([&] {
        return GuiTest::CountRedPixels(window, label.Left() + widestLine - tenth, lineTop, tenth, lineHeight) > 0;
      })) << "right end";
    }
  }
}

// Every entry of each topic's list stands whole beside the list's button (at most 20 pixels
// wide at 96 ppi, inside a one-pixel frame): the list widens where an entry needs it, inside
// the window and clear of the field; the drill's own list keeps its defined width.
TEST_F(DpiTest, EveryListEntryOfEachTopicFitsBesideTheListsButton) {
  const int definedWidth = form_->MaxRandCB->Width();
  for (const reading::TopicEntry& topicEntry : reading::kEveryTopic) {
    const reading::Topic topic = topicEntry.topic;
    GuiTest::PressKey(static_cast<KeySym>(TopicRow(topic).ShortCut), false, true);  // the digit's KeySym
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Session().NumberTopic() == topic; }));
    const TComboBox& list = *form_->MaxRandCB;
    const TCanvas canvas(list.Font());
    for (const std::string& entry : list.Items()) {
      SCOPED_TRACE(entry + " at " + std::to_string(ppi_) + " ppi");
      EXPECT_LE(canvas.TextWidth(entry), list.Width() - Scaled(20) - 2 - Scaled(4)) << "clipped";
    }
    EXPECT_LE(list.Left() + list.Width(), form_->ClientWidth());
    EXPECT_GE(list.Left(), form_->NumEB->Left() + form_->NumEB->Width());
    if (topic == reading::Topic::Number) {
      EXPECT_EQ(list.Width(), definedWidth);
    }
  }
}

// The speaking drill's longest verdicts (a wrong answer marked beside the reading in
// another script, the missed rule on a line of its own): wrapped and shrunk, never below
// a legible size, every line whole inside the window below the number.
TEST_F(DpiTest, LongVerdictsOfTheSpeakingDrillWrapWholeBelowTheNumber) {
  struct Row {
    int asked;
    const char* typed;
  };
  GuiTest::PressKey(XK_2, false, true);  // hiragana shown, romaji typed: both forms on the line
  // The answer naming no rule first: a missed rule would make the next draw favour it.
  for (const Row row : {Row{99999, "kyuuman kyuusen kyuuhyaku kyuujuu hachi"}, Row{300, "sanhyaku"}}) {
    SCOPED_TRACE(std::string(row.typed) + " at " + std::to_string(ppi_) + " ppi");
    draws_.Give({row.asked});
    if (form_->Session().Saying()) {
      GuiTest::PressKey(XK_Return);  // the next number, after the last verdict
    } else {
      form_->MaxRandCB->SetItemIndex(4);
      form_->MaxRandCB->OnChange(form_->MaxRandCB);
      GuiTest::PressKey(XK_y, false, true);
    }
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == std::to_string(row.asked); }));
    GuiTest::TypeText(row.typed);
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Label4->Caption().starts_with("\u00D7 Wrong"); }));
    const TLabel& help = *form_->Label4;
    const std::string caption = help.Caption();
    EXPECT_NE(caption.find('\n'), std::string::npos) << caption;
    EXPECT_GE(help.Font().Height, Scaled(9)) << "smaller than the help line";
    EXPECT_GE(help.Left(), 0);
    EXPECT_LE(help.Left() + help.Width(), form_->ClientWidth());
    EXPECT_GE(help.Top(), form_->ResultLbl->Top() + form_->ResultLbl->Height());
    EXPECT_LE(help.Top() + help.Height(), form_->ClientHeight());
    TCanvas canvas(help.Font());
    int lines = 0;
    for (size_t start = 0; start <= caption.size(); ++lines) {
      const size_t end = std::min(caption.find('\n', start), caption.size());
      EXPECT_LE(canvas.TextWidth(std::string_view(caption).substr(start, end - start)), help.Width());
      start = end + 1;
    }
    EXPECT_GE(help.Height(), lines * canvas.TextHeight());
  }
}

// Dark enough to be text or a frame line, not a background.
bool Dark(std::uint32_t c) { return XInspect::Red(c) < 100 && XInspect::Green(c) < 100 && XInspect::Blue(c) < 100; }

// The message box: its text and its OK button inside margins, each scaled from its
// size at 96 ppi (12 px margins, a 75 x 23 button, 14 px between text and button).
// Seen on screen: the text's and the button's ink lie where the box puts them, and
// nothing is drawn in the margins.
TEST_F(DpiTest, TheMessageBoxKeepsItsMarginsAndButtonScaled) {
  struct Seen {
    int boxW = 0, boxH = 0;
    int textX = 0, textY = 0, textW = 0, textH = 0;
    int okX = 0, okY = 0, okW = 0, okH = 0;
    int inkInButton = 0, inkInText = 0, inkInMargins = -1;
  } seen;
  LookAtMessageBox("Only able to translate numeric values... ", [&](Fl_Window* box) {
    Fl_Widget* label = box->child(0);
    Fl_Widget* ok = box->child(1);
    seen = {box->w(), box->h(), label->x(), label->y(), label->w(), label->h(), ok->x(), ok->y(), ok->w(), ok->h()};
    // Once drawn (the text has ink; the button is drawn with it, when it can be seen).
    const XInspect::Pixels pixels(fl_display, fl_xid(box), 0, 0, box->w(), box->h());
    if (pixels.Width() != box->w()) return false;
    seen.inkInButton = pixels.Count(seen.okX + 2, seen.okY + 2, seen.okW - 4, seen.okH - 4, Dark);
    seen.inkInText = pixels.Count(seen.textX, seen.textY, seen.textW, seen.textH, Dark);
    const int margin = Scaled(12);
    seen.inkInMargins = pixels.Count(0, 0, seen.boxW, margin, Dark) +
                        pixels.Count(0, seen.boxH - margin, seen.boxW, margin, Dark) +
                        pixels.Count(0, 0, margin, seen.boxH, Dark) +
                        pixels.Count(seen.boxW - margin, 0, margin, seen.boxH, Dark);
    return seen.inkInText > 0;
  });
  if (HasFatalFailure()) return;

  SCOPED_TRACE(std::to_string(ppi_) + " ppi: box " + std::to_string(seen.boxW) + " x " + std::to_string(seen.boxH));
  const int margin = Scaled(12);
  EXPECT_EQ(seen.textX, margin);
  EXPECT_EQ(seen.textY, margin);
  EXPECT_EQ(seen.okW, Scaled(75));
  EXPECT_EQ(seen.okH, Scaled(23));
  EXPECT_GE(seen.okY, seen.textY + seen.textH + Scaled(14)) << "the button is not below the text";
  EXPECT_EQ(seen.boxH - (seen.okY + seen.okH), margin) << "the margin under the button";
  EXPECT_GE(seen.okX, margin);
  EXPECT_LE(seen.okX + seen.okW, seen.boxW - margin);
  EXPECT_GE(seen.boxW, seen.textW + 2 * margin);
  EXPECT_GT(seen.inkInButton, 0) << "no OK drawn";
  EXPECT_EQ(seen.inkInMargins, 0) << "ink in the margins";
}

// ---- the menu and the list as drawn, measured from the screen's pixels ----

// A capture of a window's pixels with its background colour (the most common one):
// ink is whatever differs from it.
class Capture {
 public:
  Capture(Window window, int x, int y, int w, int h) : pixels_(fl_display, window, x, y, w, h) {
    std::map<std::uint32_t, int> counts;
    for (int py = 0; py < pixels_.Height(); ++py) {
      for (int px = 0; px < pixels_.Width(); ++px) ++counts[pixels_.At(px, py)];
    }
    for (const auto& [colour, count] : counts) {
      if (count > counts[background_]) background_ = colour;
    }
  }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  bool Ink(int x, int y) const {
    const std::uint32_t c = pixels_.At(x, y);
    return std::abs(XInspect::Red(c) - XInspect::Red(background_)) > 48 ||
           std::abs(XInspect::Green(c) - XInspect::Green(background_)) > 48 ||
           std::abs(XInspect::Blue(c) - XInspect::Blue(background_)) > 48;
  }
  bool Black(int x, int y) const { return Dark(pixels_.At(x, y)); }
  std::uint32_t Background() const { return background_; }

 private:
  XInspect::Pixels pixels_;
  std::uint32_t background_ = 0;
};

// A rectangle's extent, as ink bounds it.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < 0; }
  int Width() const { return Empty() ? 0 : right - left + 1; }
  int Height() const { return Empty() ? 0 : bottom - top + 1; }
  friend bool operator==(const Box&, const Box&) = default;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// One line of the open menu as found on screen: its rows, and which columns have ink.
struct MenuRow {
  int top = 0, bottom = 0;  // inclusive
  std::vector<bool> inked;  // per column
  int FirstInkFrom(int x) const {
    for (int i = std::max(0, x); i < static_cast<int>(inked.size()); ++i) {
      if (inked[static_cast<size_t>(i)]) return i;
    }
    return -1;
  }
  int LastInk() const {
    for (int i = static_cast<int>(inked.size()) - 1; i >= 0; --i) {
      if (inked[static_cast<size_t>(i)]) return i;
    }
    return -1;
  }
  // The widest run of blank columns between two inked ones from x on: where it starts and its width.
  std::pair<int, int> WidestGapFrom(int x) const {
    std::pair<int, int> widest{-1, 0};
    int start = -1;
    for (int i = FirstInkFrom(x); i >= 0 && i <= LastInk(); ++i) {
      if (!inked[static_cast<size_t>(i)]) {
        if (start < 0) start = i;
      } else if (start >= 0) {
        if (i - start > widest.second) widest = {start, i - start};
        start = -1;
      }
    }
    return widest;
  }
};

// The menu's frame: its outer pixels, not looked at.
constexpr int kFrame = 4;

// The open menu's lines, top to bottom: bands of rows with ink, the separators'
// full-width lines left out.
std::vector<MenuRow> MenuRows(const Capture& menu) {
  std::vector<MenuRow> rows;
  bool inBand = false;
  for (int y = kFrame; y < menu.Height() - kFrame; ++y) {
    int ink = 0;
    for (int x = kFrame; x < menu.Width() - kFrame; ++x) ink += menu.Ink(x, y) ? 1 : 0;
    const bool separator = ink > (menu.Width() - 2 * kFrame) * 8 / 10;
    if (ink == 0 || separator) {
      inBand = false;
      continue;
    }
    if (!inBand) {
      rows.push_back({y, y, std::vector<bool>(static_cast<size_t>(menu.Width()), false)});
      inBand = true;
    }
    MenuRow& row = rows.back();
    row.bottom = y;
    for (int x = kFrame; x < menu.Width() - kFrame; ++x) {
      if (menu.Ink(x, y)) row.inked[static_cast<size_t>(x)] = true;
    }
  }
  return rows;
}

// The menu windows FLTK shows: the menu itself (holding the pointer and keys) and the
// sub-menu open from it.
std::vector<Fl_Window*> MenuWindows() {
  std::vector<Fl_Window*> windows;
  if (Fl::grab() != nullptr) windows.push_back(Fl::grab());
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (w->menu_window() && w != Fl::grab() && w->shown()) windows.push_back(w);
  }
  return windows;
}

bool Viewable(Fl_Window* window) {
  XWindowAttributes attributes;
  return window->shown() && XGetWindowAttributes(fl_display, fl_xid(window), &attributes) &&
         attributes.map_state == IsViewable;
}

// The context menu, opened from the keyboard: its own lines (a sub-menu's for each of
// the drill's tables, then the help) captured before any is highlighted, then each
// sub-menu as it shows beside its highlighted line, captured once drawn. In each
// sub-menu a radio or check item has its mark, as high and as wide as the font, a
// command none; the captions stand in one column (the marks' column is kept for a
// command too), the shortcuts apart from them in a column of their own. The chosen
// script and drill show a dot. The open menu, a sub-menu beside it, stands at most
// about ten lines high.
TEST_F(DpiTest, TheMenuAndItsSubMenusAreDrawnToScaleAndAboutTenLinesHigh) {
  struct Shown {
    const TMenuItemDef* Line;                // the menu's line that opens it
    std::vector<const TMenuItemDef*> Lines;  // its lines as the menu opens
    std::unique_ptr<Capture> Picture;
    int Top = 0, Bottom = 0;  // the menu's and the sub-menu's extent on the screen, together
  };
  std::vector<const TMenuItemDef*> ownLines;
  std::vector<Shown> subMenus;
  for (const TMenuItemDef& row : Definition().PopupMenu) {
    if (!row.Visible || row.Caption == "-") continue;
    ownLines.push_back(&row);
    if (row.Items.empty()) continue;
    Shown shown{.Line = &row, .Lines = {}, .Picture = nullptr};
    for (const TMenuItemDef& item : row.Items) {
      if (item.Visible && item.Caption != "-") shown.Lines.push_back(&item);
    }
    subMenus.push_back(std::move(shown));
  }
  ASSERT_FALSE(subMenus.empty());
  XInspect::MovePointer(fl_display, 0, 0);  // no line under the pointer, none highlighted
  std::unique_ptr<Capture> menu;
  std::vector<std::pair<int, int>> lastRows;  // the lines' tops and bottoms in the last capture
  // Captured whole: all its lines, the same in two captures running.
  const auto settled = [&](Fl_Window* window, size_t lines, std::unique_ptr<Capture>& picture) {
    Fl::flush();
    XSync(fl_display, False);
    picture = std::make_unique<Capture>(fl_xid(window), 0, 0, window->w(), window->h());
    std::vector<std::pair<int, int>> rows;
    for (const MenuRow& row : MenuRows(*picture)) rows.emplace_back(row.top, row.bottom);
    const bool same = rows.size() == lines && rows == lastRows;
    lastRows = rows;
    return same;
  };
  std::vector<Steps::Step> script = {[&] {
    const std::vector<Fl_Window*> windows = MenuWindows();
    if (OpenPopupMenu() == nullptr || windows.size() != 1 || !Viewable(windows[0])) return false;
    return settled(windows[0], ownLines.size(), menu);
  }};
  for (Shown& shown : subMenus) {
    script.push_back([] {
      GuiTest::PressKey(XK_Down);
      return true;
    });
    script.push_back([&] {
      const std::vector<const TMenuLine*> path = HighlightedMenuLines();
      if (path.size() != 1 || path[0]->Caption != shown.Line->Caption) return false;
      const std::vector<Fl_Window*> windows = MenuWindows();
      if (windows.size() != 2 || !Viewable(windows[0]) || !Viewable(windows[1])) return false;
      if (!settled(windows[1], shown.Lines.size(), shown.Picture)) return false;
      shown.Top = std::min(windows[0]->y(), windows[1]->y());
      shown.Bottom = std::max(windows[0]->y() + windows[0]->h(), windows[1]->y() + windows[1]->h());
      return true;
    });
  }
  script.push_back([] {
    GuiTest::PressKey(XK_Escape);
    GuiTest::PressKey(XK_Escape);
    return true;
  });
  Steps steps(std::move(script), [] {
    for (int i = 0; i < 3; ++i) GuiTest::PressKey(XK_Escape);
  });
  GuiTest::PressKey(XK_F10, true);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && OpenPopupMenu() == nullptr; }, 30.0))
      << "the menu and its sub-menus were not seen drawn (stalled at step " << steps.StalledAt() << ")";
  const int em = Scaled(11);  // the menus' font height

  // The menu's own lines, one line apart: the height of a line, which the menu's
  // height is measured in.
  const std::vector<MenuRow> own = MenuRows(*menu);
  ASSERT_EQ(own.size(), ownLines.size());
  const int pitch = own[1].top - own[0].top;
  RecordProperty("linePitch", pitch);
  RecordProperty("menuHeight", menu->Height());
  EXPECT_LE(menu->Height(), 10 * pitch) << "the menu is " << menu->Height() << " pixels high, lines " << pitch;

  std::map<std::string_view, int> dots;  // dark pixels in each radio item's mark
  for (const Shown& shown : subMenus) {
    const std::string name(shown.Line->Name);
    SCOPED_TRACE(name + " at " + std::to_string(ppi_) + " ppi");
    // At most ten lines high with the menu it opens from: the menu above the sub-menu's
    // line, and the sub-menu beside it with all its lines, frames included.
    RecordProperty(name + "Height", shown.Bottom - shown.Top);
    EXPECT_LE(shown.Bottom - shown.Top, 10 * pitch)
        << "open on " << shown.Line->Caption << " the menu stands " << shown.Bottom - shown.Top << " pixels high";
    const Capture& sub = *shown.Picture;
    const std::vector<MenuRow> rows = MenuRows(sub);
    ASSERT_EQ(rows.size(), shown.Lines.size());
    int captionLeft = -1, shortCutLeft = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
      const TMenuItemDef& line = *shown.Lines[i];
      SCOPED_TRACE(std::string(line.Name));
      const MenuRow& row = rows[i];
      const bool command = !line.RadioItem && !line.CheckItem;
      // The mark: the ink from the line's left up to a gap, as high and as wide as the
      // font; a command's first ink is its caption's, in the column.
      const int first = row.FirstInkFrom(kFrame);
      Box mark;
      if (!command) {
        for (int y = row.top; y <= row.bottom; ++y) {
          for (int x = first; x < first + em + 3; ++x) {
            if (sub.Ink(x, y)) mark.Add(x, y);
          }
        }
        EXPECT_GE(mark.Width(), em - 1) << "mark " << mark.Width() << " x " << mark.Height();
        EXPECT_LE(mark.Width(), em + 2) << "mark " << mark.Width() << " x " << mark.Height();
        EXPECT_GE(mark.Height(), em - 1) << "mark " << mark.Width() << " x " << mark.Height();
        EXPECT_LE(mark.Height(), em + 2) << "mark " << mark.Width() << " x " << mark.Height();
        if (line.RadioItem) {
          int dark = 0;
          for (int y = mark.top; y <= mark.bottom; ++y) {
            for (int x = mark.left; x <= mark.right; ++x) dark += sub.Black(x, y) ? 1 : 0;
          }
          dots[line.Name] = dark;
        }
      }
      const int caption = command ? first : row.FirstInkFrom(mark.right + 2);
      if (!command) {
        EXPECT_GE(caption, mark.right + Scaled(3)) << "the mark runs into the caption";
      }
      if (captionLeft < 0) captionLeft = caption;
      // Greyed, a glyph's faint edge is lighter than ink: a pixel more either way.
      EXPECT_NEAR(caption, captionLeft, line.Enabled ? 1 : 2) << "the captions are not in one column";
      if (ShortCutToText(line.ShortCut).empty()) continue;
      const auto [gapStart, gapWidth] = row.WidestGapFrom(caption);
      EXPECT_GE(gapWidth, em) << "caption and shortcut " << gapWidth << " pixels apart";
      if (shortCutLeft < 0) shortCutLeft = gapStart + gapWidth;
      EXPECT_NEAR(gapStart + gapWidth, shortCutLeft, 1) << "the shortcuts are not in one column";
    }
  }
  // The chosen script and drill: a dot in the circle, large enough to see; the others'
  // circles empty.
  ASSERT_TRUE(dots.contains("RomajiMI") && dots.contains("HiraganaMI") && dots.contains("KanjiMI"));
  ASSERT_TRUE(dots.contains("ReadMI") && dots.contains("WriteMI"));
  const int dotArea = dots["RomajiMI"] - dots["HiraganaMI"];
  RecordProperty("dotArea", dotArea);
  EXPECT_GE(dotArea, em * em / 8) << "the dot of the chosen script at " << ppi_ << " ppi";
  EXPECT_EQ(dots["ReadMI"] - dots["WriteMI"], dotArea) << "the drills' dot is another";
  EXPECT_EQ(dots["HiraganaMI"], dots["KanjiMI"]) << "unchecked circles differ";
}

// ---- the help box as drawn ----

// The last glyph of a line of text in the rectangle: the last run of inked columns.
Box LastGlyph(const Capture& capture, int x, int y, int w, int h) {
  const int bottom = std::min(y + h, capture.Height());
  const auto inked = [&](int column) {
    for (int row = y; row < bottom; ++row) {
      if (capture.Ink(column, row)) return true;
    }
    return false;
  };
  int right = std::min(x + w, capture.Width()) - 1;
  while (right > x && !inked(right)) --right;
  int left = right;
  while (left > x && inked(left - 1)) --left;
  Box glyph;
  for (int row = y; row < bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (capture.Ink(column, row)) glyph.Add(column, row);
    }
  }
  return glyph;
}

// The ink in a glyph's middle (its ink box less a quarter on every side): none in the
// empty box a font draws for a character it lacks, which is an outline; 円 has
// strokes across its middle.
int InkInTheMiddle(const Capture& capture, const Box& glyph) {
  int ink = 0;
  for (int y = glyph.top + glyph.Height() / 4; y <= glyph.bottom - glyph.Height() / 4; ++y) {
    for (int x = glyph.left + glyph.Width() / 4; x <= glyph.right - glyph.Width() / 4; ++x) {
      ink += capture.Ink(x, y) ? 1 : 0;
    }
  }
  return ink;
}

// The help box, opened by F1 and captured once drawn: all its ink (texts, headings'
// underlines, the OK button) keeps its scaled 12 px margin from every edge, the widest
// line coming close to the right one (the box is sized to its text); and the price's
// 円 is a glyph, not the empty box of a font that lacks it (InkInTheMiddle).
TEST_F(DpiTest, TheHelpBoxKeepsItsMarginsAndDrawsItsJapaneseText) {
  struct Seen {
    int boxW = 0, boxH = 0;
    Box ink, yen;
    int inkInsideYen = -1;
  } seen;
  Box lastInk;
  Fl_Window* box = nullptr;
  Steps steps({
                  [&] {
                    box = GuiTest::FocusedBox();
                    return box != nullptr && box->label() != nullptr && box->label() == kHelpTitle;
                  },
                  [&] {
                    Fl::flush();
                    XSync(fl_display, False);
                    const Capture capture(fl_xid(box), 0, 0, box->w(), box->h());
                    if (capture.Width() != box->w()) return false;
                    Box ink;
                    for (int y = 0; y < capture.Height(); ++y) {
                      for (int x = 0; x < capture.Width(); ++x) {
                        if (capture.Ink(x, y)) ink.Add(x, y);
                      }
                    }
                    // Drawn whole: the same in two captures running.
                    const bool settled = !ink.Empty() && ink == lastInk;
                    lastInk = ink;
                    if (!settled) return false;
                    seen.boxW = box->w();
                    seen.boxH = box->h();
                    seen.ink = ink;
                    for (int i = 0; i < box->children(); ++i) {
                      const Fl_Widget* piece = box->child(i);
                      if (piece->label() == nullptr || !std::string_view(piece->label()).ends_with("円")) continue;
                      seen.yen = LastGlyph(capture, piece->x(), piece->y(), piece->w(), piece->h());
                      seen.inkInsideYen = InkInTheMiddle(capture, seen.yen);
                    }
                    return true;
                  },
                  [&] {
                    GuiTest::PressKey(XK_Escape);
                    return true;
                  },
              },
              [] {
                if (Fl_Window* open = Fl::modal()) open->hide();
              });
  GuiTest::PressKey(XK_F1);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && Fl::modal() == nullptr; }, 20.0))
      << "the help box was not seen drawn, or it did not close with Esc (stalled at step " << steps.StalledAt() << ")";

  const int margin = Scaled(12);
  const Box& ink = seen.ink;
  SCOPED_TRACE(std::to_string(ppi_) + " ppi: box " + std::to_string(seen.boxW) + " x " + std::to_string(seen.boxH) +
               ", ink from (" + std::to_string(ink.left) + ", " + std::to_string(ink.top) + ") to (" +
               std::to_string(ink.right) + ", " + std::to_string(ink.bottom) + ")");
  RecordProperty("rightGap", seen.boxW - 1 - ink.right);
  EXPECT_GE(ink.left, margin) << "ink in the left margin";
  EXPECT_GE(ink.top, margin) << "ink in the top margin";
  EXPECT_LT(ink.right, seen.boxW - margin) << "ink in the right margin";
  EXPECT_LT(ink.bottom, seen.boxH - margin) << "ink in the bottom margin";
  // Sized to its text: the widest line ends within a small letter's width of the margin.
  EXPECT_LE(seen.boxW - 1 - ink.right, margin + Scaled(6)) << "the box is wider than its text";

  ASSERT_FALSE(seen.yen.Empty()) << "no piece of text ending in 円, or no ink along it";
  RecordProperty("yenWidth", seen.yen.Width());
  RecordProperty("yenHeight", seen.yen.Height());
  EXPECT_GT(seen.inkInsideYen, 0) << "円 is drawn as an empty box, " << seen.yen.Width() << " x " << seen.yen.Height();
}

// The message box's text drawn in a font that has its characters: a price's 円, last
// in the text, is a glyph, not the empty box of a font that lacks it.
TEST_F(DpiTest, TheMessageBoxDrawsItsJapaneseText) {
  Box glyph, lastGlyph;
  int inkInTheMiddle = -1;
  LookAtMessageBox("Prices as shops write them: 1,980円", [&](Fl_Window* box) {
    const Capture capture(fl_xid(box), 0, 0, box->w(), box->h());
    if (capture.Width() != box->w()) return false;
    const Fl_Widget* label = box->child(0);
    glyph = LastGlyph(capture, label->x(), label->y(), label->w(), label->h());
    inkInTheMiddle = InkInTheMiddle(capture, glyph);
    // Drawn whole: the same in two captures running.
    const bool settled = !glyph.Empty() && glyph == lastGlyph;
    lastGlyph = glyph;
    return settled;
  });
  if (HasFatalFailure()) return;
  EXPECT_GT(inkInTheMiddle, 0) << "円 is drawn as an empty box, " << glyph.Width() << " x " << glyph.Height() << " at "
                               << ppi_ << " ppi";
}

// ---- sub-menus, on the tests' own probe form ----

// The probe form shown and focused (tests/forms/ProbeTest.h), at the server's resolution.
class SubMenuDpiTest : public Probe::ProbeTest {
 protected:
  int Scaled(int designed) const { return MulDivRounded(designed, ScreenPixelsPerInch(), kDesignPpi); }
};

// The probe's context menu opened from the keyboard, its Script line highlighted (so
// its sub-menu is shown beside it), both captured once drawn: the menu's lines Count
// (a command with a shortcut), Speed (a sub-menu's line) and Locked (a disabled one;
// Script's highlighted band is left out as a separator's would be), and the sub-menu's
// Romaji and Kana (radio items, one checked) and Listen (a check item), each with its
// shortcut.
TEST_F(SubMenuDpiTest, ASubMenusArrowItsCaptionsAndShortcutsAreDrawnToScale) {
  std::unique_ptr<Capture> menu, sub;
  std::vector<std::pair<int, int>> lastRows;
  Steps steps({
                  [] { return OpenPopupMenu() != nullptr; },
                  [] {
                    GuiTest::PressKey(XK_Down);
                    return true;
                  },
                  [] {
                    return ProbeDriver::Highlight() == ProbeDriver::MenuHighlight{"Count", 0};
                  },
                  [] {
                    GuiTest::PressKey(XK_Down);
                    return true;
                  },
                  [&] {
                    if (ProbeDriver::Highlight() != ProbeDriver::MenuHighlight{"Script", 0}) return false;
                    const std::vector<Fl_Window*> windows = MenuWindows();
                    if (windows.size() != 2 || !Viewable(windows[0]) || !Viewable(windows[1])) return false;
                    Fl::flush();
                    XSync(fl_display, False);
                    menu = std::make_unique<Capture>(fl_xid(windows[0]), 0, 0, windows[0]->w(), windows[0]->h());
                    sub = std::make_unique<Capture>(fl_xid(windows[1]), 0, 0, windows[1]->w(), windows[1]->h());
                    // Drawn whole: all the sub-menu's lines, the same in two captures running.
                    std::vector<std::pair<int, int>> rows;
                    for (const MenuRow& row : MenuRows(*sub)) rows.emplace_back(row.top, row.bottom);
                    for (const MenuRow& row : MenuRows(*menu)) rows.emplace_back(row.top, row.bottom);
                    const bool settled = rows.size() == 6 && rows == lastRows;
                    lastRows = rows;
                    return settled;
                  },
                  [] {
                    GuiTest::PressKey(XK_Escape);
                    return true;
                  },
              },
              [] {
                for (int i = 0; i < 3; ++i) GuiTest::PressKey(XK_Escape);
              });
  GuiTest::PressKey(XK_F10, true);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && OpenPopupMenu() == nullptr; }, 20.0))
      << "the menu and its sub-menu were not seen drawn (stalled at step " << steps.StalledAt() << ")";
  const int em = Scaled(11);  // the menus' font height
  const int ppi = ScreenPixelsPerInch();

  // The sub-menu: a mark by each line, as high and as wide as the font; the captions
  // in one column; the shortcuts apart from them, in a column of their own.
  const std::vector<MenuRow> subRows = MenuRows(*sub);
  ASSERT_EQ(subRows.size(), 3u);
  int captionLeft = -1, shortCutLeft = -1;
  for (const MenuRow& row : subRows) {
    SCOPED_TRACE("sub-menu line at " + std::to_string(row.top) + ", " + std::to_string(ppi) + " ppi");
    const int markLeft = row.FirstInkFrom(kFrame);
    Box mark;
    for (int y = row.top; y <= row.bottom; ++y) {
      for (int x = markLeft; x < markLeft + em + 3; ++x) {
        if (sub->Ink(x, y)) mark.Add(x, y);
      }
    }
    EXPECT_GE(mark.Width(), em - 1);
    EXPECT_LE(mark.Width(), em + 2);
    EXPECT_GE(mark.Height(), em - 1);
    EXPECT_LE(mark.Height(), em + 2);
    const int caption = row.FirstInkFrom(mark.right + 2);
    if (captionLeft < 0) captionLeft = caption;
    EXPECT_NEAR(caption, captionLeft, 1) << "the captions are not in one column";
    const auto [gapStart, gapWidth] = row.WidestGapFrom(captionLeft);
    EXPECT_GE(gapWidth, em) << "caption and shortcut " << gapWidth << " pixels apart";
    if (shortCutLeft < 0) shortCutLeft = gapStart + gapWidth;
    EXPECT_NEAR(gapStart + gapWidth, shortCutLeft, 1) << "the shortcuts are not in one column";
  }

  // The menu itself: Count, Speed and Locked (Script's band is highlighted).
  const std::vector<MenuRow> rows = MenuRows(*menu);
  ASSERT_EQ(rows.size(), 3u);
  const MenuRow &count = rows[0], &speed = rows[1], &locked = rows[2];
  const int left = count.FirstInkFrom(kFrame);
  EXPECT_NEAR(speed.FirstInkFrom(kFrame), left, 1) << "the captions are not in one column";
  // Greyed, a glyph's faint edge is lighter than ink: a pixel more either way.
  EXPECT_NEAR(locked.FirstInkFrom(kFrame), left, 2) << "the captions are not in one column";
  RecordProperty("captionLeft", left);
  RecordProperty("speedLeft", speed.FirstInkFrom(kFrame));
  RecordProperty("lockedLeft", locked.FirstInkFrom(kFrame));
  const auto [countGap, countGapWidth] = count.WidestGapFrom(left);
  const int shortCut = countGap + countGapWidth;
  // Speed's arrow: the ink after the widest gap from its caption, within the shortcut
  // column, pointing right (narrower than high), about two thirds of the font high,
  // in the middle of its line; and nothing else right of the caption (FLTK's own
  // arrow is not seen).
  const auto [speedGap, speedGapWidth] = speed.WidestGapFrom(left);
  const int arrowLeft = speedGap + speedGapWidth;
  EXPECT_GE(speedGapWidth, em) << "caption and arrow " << speedGapWidth << " pixels apart";
  Box arrow;
  for (int y = speed.top; y <= speed.bottom; ++y) {
    for (int x = arrowLeft; x < menu->Width() - kFrame; ++x) {
      if (menu->Ink(x, y)) arrow.Add(x, y);
    }
  }
  RecordProperty("arrowWidth", arrow.Width());
  RecordProperty("arrowHeight", arrow.Height());
  EXPECT_GE(arrow.Height(), em / 2) << "arrow " << arrow.Width() << " x " << arrow.Height() << " at " << ppi << " ppi";
  EXPECT_LE(arrow.Height(), em * 3 / 4) << "arrow " << arrow.Width() << " x " << arrow.Height();
  EXPECT_LT(arrow.Width(), arrow.Height());
  EXPECT_GE(arrow.Width(), arrow.Height() / 3);
  // (The line's ink reaches from the capitals' tops to the descenders' feet.)
  EXPECT_NEAR(arrow.top + arrow.bottom, speed.top + speed.bottom, em / 3) << "the arrow is not in the line's middle";
  EXPECT_GE(arrow.left, shortCut - 1) << "the arrow stands left of the shortcut column";
  EXPECT_LT(arrow.right, menu->Width() - kFrame) << "the arrow runs into the menu's frame";
  // The arrow is one piece: its columns all have ink (a second arrow would leave a gap).
  for (int x = arrow.left; x <= arrow.right; ++x) {
    bool inked = false;
    for (int y = arrow.top; y <= arrow.bottom; ++y) inked = inked || menu->Ink(x, y);
    EXPECT_TRUE(inked) << "a gap in the arrow at column " << x;
  }
}

// ---- the hint, placed on the screen and clear of the captions ----

// A spot of a form's client area to rest the pointer on.
struct Spot {
  const char* what;
  int x, y;
};

// Rests the pointer on the spot (coming from the screen's corner, so the hint shows
// anew) and waits for the hint to be on the X server where it was put; it must stand
// whole on the screen, cover no label of the form that shows text, and leave the
// pointer's hot spot uncovered.
void ExpectTheHintClearOfTheLabels(const TForm& form, const Spot& spot) {
  SCOPED_TRACE(std::string(spot.what) + " at " + std::to_string(ScreenPixelsPerInch()) + " ppi");
  XInspect::MovePointer(fl_display, 0, 0);
  ASSERT_TRUE(GuiTest::WaitUntil([] { return ShownHint() == nullptr; })) << "a hint stayed after the pointer left";
  const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, GuiTest::WindowOf(form));
  const int pointerX = client.x + spot.x, pointerY = client.y + spot.y;
  XInspect::MovePointer(fl_display, pointerX, pointerY);
  XInspect::Rect hint;
  ASSERT_TRUE(GuiTest::WaitUntil([&] {
    const Fl_Window* shown = ShownHint();
    if (shown == nullptr) return false;
    hint = XInspect::ClientOnScreen(fl_display, fl_xid(shown));
    return hint.x == shown->x() && hint.y == shown->y() && hint.w == shown->w() && hint.h == shown->h();
  })) << "no hint appeared";
  const std::string where = "hint at (" + std::to_string(hint.x) + ", " + std::to_string(hint.y) + ") " +
                            std::to_string(hint.w) + " x " + std::to_string(hint.h) + ", pointer at (" +
                            std::to_string(pointerX) + ", " + std::to_string(pointerY) + ")";
  const XInspect::Rect screen = XInspect::ScreenRect(fl_display);
  EXPECT_GE(hint.x, screen.x) << where;
  EXPECT_GE(hint.y, screen.y) << where;
  EXPECT_LE(hint.x + hint.w, screen.x + screen.w) << where;
  EXPECT_LE(hint.y + hint.h, screen.y + screen.h) << where;
  const bool overPointer =
      pointerX >= hint.x && pointerX < hint.x + hint.w && pointerY >= hint.y && pointerY < hint.y + hint.h;
  EXPECT_FALSE(overPointer) << where;
  for (const auto& control : form.Controls()) {
    const auto* label = dynamic_cast<const TLabel*>(control.get());
    if (label == nullptr || label->Caption().empty()) continue;
    const int left = client.x + label->Left(), top = client.y + label->Top();
    const bool apart = hint.x + hint.w <= left || left + label->Width() <= hint.x || hint.y + hint.h <= top ||
                       top + label->Height() <= hint.y;
    EXPECT_TRUE(apart) << where << " covers " << label->Name() << " \"" << label->Caption() << "\" at (" << left << ", "
                       << top << ") " << label->Width() << " x " << label->Height();
  }
}

// The main window as it opens, centred: the pointer resting in its middle (where the
// X server starts it) and just above the caption "Nihongo Translation", where a hint
// shown below the pointer would cover the caption.
TEST_F(DpiTest, TheHintCoversNoCaptionOfTheWindow) {
  WaitUntilPlaced();
  const TLabel& caption = *form_->Label1;
  ASSERT_EQ(caption.Caption(), "Nihongo Translation");
  for (const Spot& spot :
       {Spot{"the window's middle", form_->ClientWidth() / 2, form_->ClientHeight() / 2},
        Spot{"just above the caption", caption.Left() + caption.Width() / 2, caption.Top() - Scaled(8)}}) {
    ExpectTheHintClearOfTheLabels(*form_, spot);
  }
  XInspect::MovePointer(fl_display, 0, 0);
}

// The probe form in the screen's bottom-right corner: its hint, wider than the room
// right of the pointer, has no room below the pointer at the window's foot either;
// and resting just above the probe's caption it would cover the caption.
TEST_F(SubMenuDpiTest, TheHintStandsWholeOnTheScreenAtItsCorner) {
  const XInspect::Rect screen = XInspect::ScreenRect(fl_display);
  Fl_Window& window = *NativeWindow(*form_);
  window.position(screen.x + screen.w - window.w() - 4, screen.y + screen.h - window.h() - 4);
  ASSERT_TRUE(GuiTest::WaitUntil([&] {
    const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, GuiTest::WindowOf(*form_));
    return client.x + window.w() >= screen.w - 8 && client.y + window.h() >= screen.h - 8;
  })) << "the window manager kept the window off the screen's corner";
  const TLabel& caption = *form_->CaptionLbl;
  for (const Spot& spot :
       {Spot{"the window's bottom-right corner", form_->ClientWidth() - 3, form_->ClientHeight() - 3},
        Spot{"just above the caption", caption.Left() + 5, caption.Top() - Scaled(8)}}) {
    ExpectTheHintClearOfTheLabels(*form_, spot);
  }
  XInspect::MovePointer(fl_display, 0, 0);
}

// The list's drop-down arrow: 11 pixels wide and 6 high at 96 ppi, scaled.
TEST_F(DpiTest, TheListsArrowIsScaled) {
  const TControl& list = *form_->MaxRandCB;
  const Window window = GuiTest::WindowOf(*form_);
  // No hint over the list.
  XInspect::MovePointer(fl_display, 0, 0);
  ASSERT_TRUE(GuiTest::WaitUntil([] { return ShownHint() == nullptr; }));
  Box arrow;
  // The arrow is the black inside the list's button (its frame is not looked at), once
  // the list is drawn on its white field and two captures running agree.
  const auto measure = [&] {
    Fl::flush();
    XSync(fl_display, False);
    const Capture capture(window, list.Left(), list.Top(), list.Width(), list.Height());
    if (capture.Background() != 0xFFFFFF) return false;
    Box found;
    constexpr int kInset = 3;
    for (int y = kInset; y < capture.Height() - kInset; ++y) {
      for (int x = capture.Width() / 2; x < capture.Width() - kInset; ++x) {
        if (capture.Black(x, y)) found.Add(x, y);
      }
    }
    const bool settled = !found.Empty() && found == arrow;
    arrow = found;
    return settled;
  };
  ASSERT_TRUE(GuiTest::WaitUntil(measure)) << "no arrow drawn";
  RecordProperty("arrowWidth", arrow.Width());
  RecordProperty("arrowHeight", arrow.Height());
  EXPECT_NEAR(arrow.Width(), Scaled(11), 1) << ppi_ << " ppi";
  EXPECT_NEAR(arrow.Height(), Scaled(6), 1) << ppi_ << " ppi";
}

}  // namespace
