// The help box on the main window, driven by real key presses and clicks through the
// X server: F1 (in the field, on the list), the menu's last item and F1 pressed in
// the open menu open it with every text of the help, in the window's font and colour,
// sized to its text and centred; Esc, Enter and its OK button close it, and the key
// that closes it reaches nothing else: the focus is back in the field and the drill
// is as it was.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/Settings.h"
#include "forms/fltk/FltkNative.h"
#include "tests/support/Defined.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Steps.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumDefinition.h"
#include "drill/Texts.h"

namespace {

// Each text of the help as the box shows it: a heading, a row's key, what it does.
std::vector<std::string> HelpTexts() {
  std::vector<std::string> texts;
  for (const std::string_view line : HelpLines()) {
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    texts.emplace_back(line.substr(0, tab));
    if (tab != std::string_view::npos) texts.emplace_back(line.substr(tab + 1));
  }
  return texts;
}

// What the box showed while it was open.
struct SeenHelp {
  std::string Title;
  std::vector<std::string> Texts;
  bool Modal = false;
  int Width = 0, Height = 0;
  bool TextsInside = true;
  XInspect::Rect Frame;
  unsigned long Background = 0;
};

enum class Open { F1, F1OnList, MenuItem, F1InMenu, F1InSubMenu };
enum class Close { Escape, Return, Button };

struct HelpRow {
  const char* Name;
  Open How;
  Close With;
};

class HelpBox : public GuiTest::MainWindowFixture<::testing::TestWithParam<HelpRow>> {
 protected:
  void SetUp() override {
    fl_open_display();
    XInspect::MovePointer(fl_display, 0, 0);
    StartMainWindow();
  }
};

TEST_P(HelpBox, OpensWithEveryTextAndClosesBackToTheField) {
  const HelpRow& row = GetParam();
  const std::string field = Field();
  const std::string caption = form_->Caption();
  if (row.How == Open::F1OnList) {
    GuiTest::PressKeyAndHandle(XK_Tab);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
  }

  SeenHelp seen;
  Fl_Window* box = nullptr;
  Steps steps({
                  [&] {
                    if ((box = GuiTest::FocusedBox()) == nullptr) return false;
                    seen.Title = box->label() != nullptr ? box->label() : "";
                    for (int i = 0; i < box->children(); ++i) {
                      const Fl_Widget* child = box->child(i);
                      const std::string label = child->label() != nullptr ? child->label() : "";
                      if (label == "OK") continue;
                      seen.Texts.push_back(label);
                      seen.TextsInside = seen.TextsInside && child->x() >= 0 && child->y() >= 0 &&
                                         child->x() + child->w() <= box->w() && child->y() + child->h() <= box->h();
                    }
                    seen.Modal = box->modal() != 0;
                    seen.Width = box->w();
                    seen.Height = box->h();
                    return true;
                  },
                  // Painted in the window's colour, and centred once the window manager has placed it.
                  [&] {
                    seen.Background = GuiTest::PixelAt(fl_xid(box), 1, 1);
                    return seen.Background == 0xF8F8F8;
                  },
                  [&] {
                    seen.Frame = XInspect::FrameOnScreen(fl_display, fl_xid(box));
                    return XInspect::CentredOnScreen(fl_display, seen.Frame);
                  },
                  [&] {
                    switch (row.With) {
                      case Close::Escape:
                        GuiTest::PressKey(XK_Escape);
                        break;
                      case Close::Return:
                        GuiTest::PressKey(XK_Return);
                        break;
                      case Close::Button:
                        for (int i = 0; i < box->children(); ++i) {
                          const Fl_Widget* child = box->child(i);
                          if (child->label() == nullptr || std::string(child->label()) != "OK") continue;
                          const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, fl_xid(box));
                          XInspect::ClickAt(fl_display, client.x + child->x() + child->w() / 2,
                                            client.y + child->y() + child->h() / 2);
                        }
                        break;
                    }
                    return true;
                  },
              },
              [] {
                if (Fl_Window* open = Fl::modal()) open->hide();
              });

  std::vector<TShownMenuItem> lastItem;
  {
    // The menu by Shift+F10; in it, Up selects the last item and Enter chooses it, or F1 is
    // pressed, in the menu itself or in the Script sub-menu (the shortcut of an item of
    // the menu's own, taken from a sub-menu).
    std::vector<KeySym> keys = {XK_F1};
    if (row.How == Open::MenuItem) keys = {XK_Up, XK_Return};
    if (row.How == Open::F1InSubMenu) {
      keys.clear();
      for (const std::string& key : MenuKeysTo("RomajiMI")) keys.push_back(XStringToKeysym(key.c_str()));
      keys.push_back(XK_F1);
    }
    GuiTest::MenuWatcher watcher(keys);
    if (row.How == Open::MenuItem || row.How == Open::F1InMenu || row.How == Open::F1InSubMenu) {
      GuiTest::PressKey(XK_F10, true, false);
      ASSERT_TRUE(GuiTest::WaitUntil([&] { return !watcher.Seen().empty(); })) << "no menu opened";
      lastItem.push_back(watcher.Seen().front().Items.back());
    } else {
      GuiTest::PressKey(XK_F1);
    }
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && Fl::modal() == nullptr; }, 20.0))
        << "the help box did not open and close (stalled at step " << steps.StalledAt() << ", background " << std::hex
        << seen.Background << ")";
  }
  ASSERT_EQ(steps.StalledAt(), -1) << "stalled at step " << steps.StalledAt() << ", background " << std::hex
                                   << seen.Background;
  GuiTest::HandleSentInput();
  EXPECT_TRUE(GuiTest::WaitUntil([this] { return form_->NumEB->Focused(); })) << "the focus is not back in the field";

  if (!lastItem.empty()) {
    EXPECT_EQ(lastItem[0].Caption, "Keys and modes...");
    EXPECT_EQ(lastItem[0].ShortCut, "F1");
  }
  EXPECT_EQ(seen.Title, kHelpTitle);
  EXPECT_EQ(seen.Texts, HelpTexts());
  EXPECT_TRUE(seen.Modal);
  EXPECT_TRUE(seen.TextsInside) << "a text stands outside the box";
  // Sized to its text in the window's font as defined, scaled to the screen.
  const TFont font = DrawnFont(TDesignScale{ScreenPixelsPerInch(), 96}(VantuNumsFormDefinition().Font));
  const std::vector<std::string> lines = HelpLines();
  const TTextBoxLayout layout =
      LayOutHelp(std::vector<std::string_view>(lines.begin(), lines.end()), font, form_->Color(), ScreenPixelsPerInch());
  EXPECT_EQ(seen.Width, layout.ClientWidth);
  EXPECT_EQ(seen.Height, layout.ClientHeight);
  // The closing key reached nothing else: Enter read no number, Esc did not quit.
  EXPECT_TRUE(form_->Visible());
  EXPECT_EQ(Reading(), "");
  EXPECT_EQ(Field(), field);
  EXPECT_EQ(form_->Caption(), caption);
  EXPECT_EQ(form_->MaxRandCB->Text(), "9999");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ways, HelpBox, ::testing::Values(
    HelpRow{"F1ThenEscape", Open::F1, Close::Escape},
    HelpRow{"F1ThenEnter", Open::F1, Close::Return},
    HelpRow{"F1ThenOK", Open::F1, Close::Button},
    HelpRow{"F1OnTheListThenEnter", Open::F1OnList, Close::Return},
    HelpRow{"LastMenuItemThenEscape", Open::MenuItem, Close::Escape},
    HelpRow{"F1InTheOpenMenuThenEnter", Open::F1InMenu, Close::Return},
    HelpRow{"F1InAnOpenSubMenuThenEscape", Open::F1InSubMenu, Close::Escape}),
    [](const ::testing::TestParamInfo<HelpRow>& row) { return std::string(row.param.Name); });
// clang-format on

}  // namespace
