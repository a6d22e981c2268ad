// The main window on a screen of another resolution: the window is designed at
// 96 pixels per inch, and at N ppi (Xft.dpi) the window, every control's place
// and size and every font are scaled by N/96. Run once per resolution, each in
// a private X server (see CMakeLists.txt); VANTUNUM_EXPECTED_PPI names the
// resolution that server was given.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "forms/Application.h"
#include "forms/Screen.h"
#include "reading/NumberReading.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMain.h"

namespace {

// The window as designed at 96 ppi: every control's place, size and character height.
const TFormDef& Definition() { return VantuNumsFormDefinition(); }
bool IsLabel(const TControlDef& row) { return row.Class == TControlClass::Label; }

constexpr int kDesignPpi = 96;
const std::string kLongestReading = ReadNumberText("99999").text;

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
    Script script;
  };
  form_->NumEB->SetText("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ResultLbl->Caption() == kLongestReading; }));
  for (const Row row : {Row{"hiragana", XK_2, Script::Hiragana}, Row{"kanji", XK_3, Script::Kanji}}) {
    SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(ppi_) + " ppi");
    const std::string expected = ReadNumberText("99999", row.script).text;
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
    EXPECT_TRUE(GuiTest::WaitUntil(
        [&] { return GuiTest::CountRedPixels(window, label.Left(), label.Top(), tenth, label.Height()) > 0; }))
        << "left end";
    EXPECT_TRUE(GuiTest::WaitUntil([&] {
      return GuiTest::CountRedPixels(window, label.Left() + width - tenth, label.Top(), tenth, label.Height()) > 0;
    })) << "right end";
  }
}

}  // namespace
