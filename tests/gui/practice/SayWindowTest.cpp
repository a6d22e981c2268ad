// "Say the number" on the main window, driven by real key presses: Ctrl+Y starts it, the
// field takes romaji and kana (kana as a key's UTF-8 text, as an input method commits
// it) in this drill only, a long answer stays wholly in view, and the verdict stands on
// the help line in its colour, whole inside the window below the number.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <string>

#include "drill/Texts.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "window/VantuNumDefinition.h"

namespace {

constexpr TColor kGreen = 0x008000;

class SayWindowTest : public GuiTest::MainWindowFixture<> {
 protected:
  // Starts the drill with Ctrl+Y, the number asked given.
  void StartAsked(int asked) {
    draws_.Give({asked});
    GuiTest::PressKeyAndHandle(XK_y, false, true);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Saying(); }));
  }
  // Types keys whose symbols the keyboard map lacks (kana): each is put on a keycode
  // that has none for the press, and the map given back after.
  void TypeSymbols(std::initializer_list<KeySym> symbols) {
    Display* display = fl_display;
    int low = 0, high = 0;
    XDisplayKeycodes(display, &low, &high);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
    int spare = 0;
    for (int code = high; code >= low && spare == 0; --code) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i) empty = empty && map[(code - low) * perCode + i] == NoSymbol;
      if (empty) spare = code;
    }
    XFree(map);
    ASSERT_NE(spare, 0) << "no spare keycode";
    for (KeySym symbol : symbols) {
      KeySym mapped[] = {symbol};
      XChangeKeyboardMapping(display, spare, 1, mapped, 1);
      XSync(display, False);
      const size_t before = Field().size();
      // The toolkit refreshes its map on the notice; pressed until the text comes.
      ASSERT_TRUE(GuiTest::WaitUntil([&] {
        XTestFakeKeyEvent(display, static_cast<unsigned>(spare), True, CurrentTime);
        XTestFakeKeyEvent(display, static_cast<unsigned>(spare), False, CurrentTime);
        XSync(display, False);
        return GuiTest::WaitUntil([&] { return Field().size() > before; }, 0.2);
      })) << "the key "
          << symbol << " typed nothing";
    }
    KeySym none[] = {NoSymbol};
    XChangeKeyboardMapping(display, spare, 1, none, 1);
    XSync(display, False);
  }
  // The help line lies whole inside the window, below the number.
  void ExpectHelpWhole() {
    const TLabel& help = *form_->Label4;
    EXPECT_GE(help.Left(), 0);
    EXPECT_LE(help.Left() + help.Width(), form_->ClientWidth());
    EXPECT_GE(help.Top(), form_->ResultLbl->Top() + form_->ResultLbl->Height());
    EXPECT_LE(help.Top() + help.Height(), form_->ClientHeight());
  }
};

TEST_F(SayWindowTest, AsksTheNumberLargeAndRedAndJudgesRomajiRight) {
  StartAsked(300);
  EXPECT_EQ(Reading(), "300");
  EXPECT_EQ(form_->ResultLbl->Font().Color, clRed);
  EXPECT_EQ(form_->Label4->Caption(), kSayAskingHelp);
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers - 0 of 0 right");
  EXPECT_TRUE(GuiTest::WaitUntil([this] { return form_->NumEB->Focused(); }));

  GuiTest::TypeText("San-byaku");
  ASSERT_EQ(Field(), "San-byaku") << "letters and hyphens go in";
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 1 of 1 right"; }))
      << form_->Caption();
  EXPECT_EQ(form_->Label4->Caption(), "\u25CB Right: san-byaku" + std::string(kNextHelp));
  EXPECT_EQ(form_->Label4->Font().Color, kGreen);
  ExpectHelpWhole();

  draws_.Give({42});
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading() == "42" && Field().empty(); })) << Reading();
}

TEST_F(SayWindowTest, KanaTypedIsJudgedAndAWrongVerdictWrapsInsideTheWindow) {
  StartAsked(300);
  // サンヒャク, as a key's text: what an input method gives the field too.
  TypeSymbols({XK_kana_SA, XK_kana_N, XK_kana_HI, XK_kana_ya, XK_kana_KU});
  ASSERT_EQ(Field(), "サンヒャク");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 0 of 1 right"; }))
      << form_->Caption();
  const std::string help = form_->Label4->Caption();
  EXPECT_NE(help.find("サン[ヒ]ャク"), std::string::npos) << help;
  EXPECT_NE(help.find("ひゃく becomes びゃく after さん"), std::string::npos) << help;
  EXPECT_NE(help.find('\n'), std::string::npos) << "the rule on a line of its own: " << help;
  EXPECT_EQ(form_->Label4->Font().Color, clRed);
  EXPECT_EQ(Field(), "サンヒャク") << "the answer stays in view";
  ExpectHelpWhole();
}

TEST_F(SayWindowTest, ALongAnswerStaysWhollyInView) {
  StartAsked(300);
  const std::string answer = "san-byaku san-byaku san-byaku san-byaku";
  GuiTest::TypeText(answer);
  ASSERT_EQ(Field(), answer);
  TCanvas canvas(form_->NumEB->Font());
  EXPECT_LT(canvas.TextWidth(answer), form_->NumEB->Width());
  EXPECT_LE(form_->NumEB->Left() + form_->NumEB->Width(), form_->MaxRandCB->Left()) << "the field runs into the list";
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 0 of 1 right"; }));
  ExpectHelpWhole();
}

TEST_F(SayWindowTest, TheReadingDrillStillTakesDigitsOnly) {
  StartAsked(300);
  GuiTest::PressKeyAndHandle(XK_r, false, true);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return !form_->Session().Saying(); }));
  const std::string before = Field();
  GuiTest::TypeText("ab-'");
  EXPECT_EQ(Field(), before);
  EXPECT_EQ(form_->Label4->Caption(), DefinedControl("Label4").Text);
  EXPECT_EQ(form_->Caption(), VantuNumsFormDefinition().Caption);
}

}  // namespace
