// ShowMessage: a modal box titled with the application's title, centred on the
// screen; while it is open the other windows take no input, and the key that
// closes it does not reach them. Driven by real clicks and key presses.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/fltk/FltkNative.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Steps.h"
#include "tests/support/XInspect.h"

namespace {

using Probe::ProbeTest;

void ShowMessageSoon(const char* text) {
  Fl::add_timeout(
      0.0, [](void* data) { ShowMessage(static_cast<const char*>(data)); }, const_cast<char*>(text));
}

std::string ExecutableName() { return std::filesystem::read_symlink("/proc/self/exe").filename().string(); }

// What was seen while the box was open.
struct WhileOpen {
  std::string title;
  int children = 0;
  XInspect::Rect frame;
  bool stillOpenAfterInput = false;
  std::string logAfterInput;
  std::string fieldAfterInput;
};

class MessageBoxModality : public ProbeTest, public ::testing::WithParamInterface<KeySym> {};

TEST_P(MessageBoxModality, OtherWindowsTakeNoInputAndTheClosingKeyStaysWithTheBox) {
  const int activationsBefore = form_->activations;
  Fl_Window* mainWindow = NativeWindow(*form_);
  WhileOpen seen;
  Fl_Window* box = nullptr;
  std::function<bool()> windowManagerCaughtUp;
  auto mark = std::chrono::steady_clock::now();
  Steps steps(
      {
          [&] {
            box = GuiTest::FocusedBox();
            // The box is the program's active window while it is open (not the main form).
            if (box == nullptr || ActiveWindow() != box) return false;
            seen.title = box->label() != nullptr ? box->label() : "";
            seen.children = box->children();
            // Try to reach the main window: click into its field...
            const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, GuiTest::WindowOf(*form_));
            XInspect::ClickAt(fl_display, client.x + form_->FieldEB->Left() + 10,
                              client.y + form_->FieldEB->Top() + 10);
            windowManagerCaughtUp = XInspect::WindowManagerSentinel(fl_display, GuiTest::WindowOf(*form_));
            return true;
          },
          // ...and once the window manager has done what it does on a click (the
          // focus may have moved), type there.
          [&] { return windowManagerCaughtUp(); },
          [&] {
            GuiTest::PressKey(XK_q);  // synced: the loop handles it before the next step
            mark = std::chrono::steady_clock::now();
            return true;
          },
          [&] {
            seen.stillOpenAfterInput = Fl::modal() == box && box->visible();
            seen.logAfterInput = form_->log;
            seen.fieldAfterInput = form_->FieldEB->Text();
            if (!seen.stillOpenAfterInput) return true;
            // Back to the box (the click may have moved the focus), then close it with the key.
            if (GuiTest::FocusedBox() == nullptr) {
              XSetInputFocus(fl_display, fl_xid(box), RevertToParent, CurrentTime);
              return false;
            }
            return true;
          },
          [&] {
            if (!seen.stillOpenAfterInput) return true;
            // Centred once the window manager has framed and placed it (a busy one takes a while).
            seen.frame = XInspect::FrameOnScreen(fl_display, fl_xid(box));
            return XInspect::CentredOnScreen(fl_display, seen.frame) ||
                   std::chrono::steady_clock::now() - mark > std::chrono::seconds(5);
          },
          [&] {
            if (seen.stillOpenAfterInput) GuiTest::PressKey(GetParam());
            return true;
          },
      },
      [] {
        if (Fl_Window* open = Fl::modal()) open->hide();
      });
  ShowMessageSoon("Something to say");
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && Fl::modal() == nullptr; }, 20.0))
      << "the box did not close with its key";
  ASSERT_EQ(steps.StalledAt(), -1) << "stalled at step " << steps.StalledAt();
  // Whatever the closing key was going to do is done; the main form becomes active again.
  GuiTest::HandleSentInput();
  EXPECT_TRUE(GuiTest::WaitUntil(
      [&] { return ActiveWindow() == mainWindow && form_->activations > activationsBefore; }));
  GuiTest::HandleSentInput();
  XInspect::MovePointer(fl_display, 0, 0);

  EXPECT_TRUE(seen.stillOpenAfterInput) << "a click on the main window closed the box";
  EXPECT_EQ(seen.logAfterInput, "") << "keys reached the main window while the box was open";
  EXPECT_EQ(seen.fieldAfterInput, "");

  EXPECT_EQ(form_->log, "") << "the key that closed the box reached the main window";
  EXPECT_EQ(form_->FieldEB->Text(), "");
  // The main form is the active window again, and was told so.
  EXPECT_EQ(ActiveWindow(), mainWindow);
  EXPECT_EQ(form_->activations, activationsBefore + 1);

  EXPECT_EQ(seen.title, ExecutableName());
  EXPECT_EQ(seen.children, 2) << "the text and the OK button, no icon";
  const XInspect::Rect screen = XInspect::ScreenRect(fl_display);
  EXPECT_NEAR(seen.frame.x + seen.frame.w / 2.0, screen.w / 2.0, 1.0) << "not centred across the screen";
  EXPECT_NEAR(seen.frame.y + seen.frame.h / 2.0, screen.h / 2.0, 1.0) << "not centred down the screen";
}

INSTANTIATE_TEST_SUITE_P(ClosingKey, MessageBoxModality, ::testing::Values(XK_Return, XK_Escape, XK_space),
                         [](const ::testing::TestParamInfo<KeySym>& key) {
                           return std::string(XKeysymToString(key.param));
                         });

TEST_F(ProbeTest, TheApplicationTitleIsTheExecutablesNameByDefault) { EXPECT_EQ(app_->Title(), ExecutableName()); }

TEST_F(ProbeTest, TheMessageBoxShowsTheTextUnderTheApplicationsTitle) {
  app_->SetTitle("Drill");
  GuiTest::BoxWatcher watcher;
  struct Outcome {
    GuiTest::BoxWatcher* watcher;
    bool returned = false;
    size_t boxesSeenOnReturn = 0;
    bool boxOpenOnReturn = true;
  } outcome{&watcher};
  Fl::add_timeout(
      0.0,
      [](void* data) {
        ShowMessage("Only 100 & 50% of @text");
        auto* result = static_cast<Outcome*>(data);
        result->returned = true;
        result->boxesSeenOnReturn = result->watcher->Seen().size();
        result->boxOpenOnReturn = Fl::modal() != nullptr;
      },
      &outcome);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return outcome.returned; }, 20.0));
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].Title, "Drill");
  EXPECT_EQ(watcher.Seen()[0].Text, "Only 100 & 50% of @text");
  EXPECT_TRUE(watcher.Seen()[0].Modal);
  // ShowMessage returns once the box has been closed, not before.
  EXPECT_EQ(outcome.boxesSeenOnReturn, 1u);
  EXPECT_FALSE(outcome.boxOpenOnReturn);
}

}  // namespace
