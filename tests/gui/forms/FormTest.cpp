// The form on X, beyond what every backend shows (tests/forms/ProbePromisesTest.cpp):
// a shortened caption leaves no trace on screen, outer against client size as the
// window manager frames the window, hints, and the main form whose closing (by the
// program or the window manager) ends the message loop.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/fltk/FltkNative.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Steps.h"
#include "tests/support/XInspect.h"

namespace {

using Probe::ProbeTest;
using Probe::TProbeForm;

TEST_F(ProbeTest, AShortenedCaptionLeavesNoTraceOfTheLongerOne) {
  TLabel& label = *form_->CaptionLbl;
  const Window window = GuiTest::WindowOf(*form_);
  // How many pixels of a stretch of the label's row pass the test, as painted now.
  const auto count = [&](int left, int width, int height, auto test) {
    Fl::flush();
    XSync(fl_display, False);
    const XInspect::Pixels pixels(fl_display, window, 0, 0, form_->ClientWidth(), form_->ClientHeight());
    return pixels.Width() == 0 ? -1 : pixels.Count(left, label.Top(), width, height, test);
  };
  const auto grey = [](std::uint32_t c) { return XInspect::Near(c, 128, 128, 128, 60); };
  const auto background = [](std::uint32_t c) { return c == 0xF8F8F8; };

  // The long caption on screen first, to its far end.
  const int longWidth = label.Width();
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return count(label.Left() + longWidth / 2, longWidth / 2, label.Height(), grey) > 5; }))
      << "the long caption was never painted";
  label.SetCaption("Hi");
  const int shortWidth = label.Width();
  const int height = label.Height() + 4;  // the underline lies just below the text
  const int area = (longWidth - shortWidth) * height;
  int cleared = 0;
  EXPECT_TRUE(GuiTest::WaitUntil([&] {
    cleared = count(label.Left() + shortWidth + 1, longWidth - shortWidth, height, background);
    return cleared == area;
  })) << "the old caption is still on screen: " << area - cleared << " pixels";
  // The short caption itself is drawn, in grey.
  EXPECT_GT(count(label.Left(), shortWidth, label.Height(), grey), 5);
}

// ---- outer and client size ----

TEST_F(ProbeTest, WidthIsTheOuterWidthAndClientWidthTheInside) {
  const Window window = GuiTest::WindowOf(*form_);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return XInspect::FrameExtents(fl_display, window)[2] > 0; }))
      << "the window manager gave the window no frame";
  const auto extents = XInspect::FrameExtents(fl_display, window);
  const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, window);
  XInspect::Rect frame;
  // The window manager may still be carrying out the move that centres the window.
  GuiTest::WaitUntil([&] {
    frame = XInspect::FrameOnScreen(fl_display, window);
    return form_->Left() == frame.x && form_->Top() == frame.y;
  });

  EXPECT_EQ(form_->ClientWidth(), form_->DesignScale()(Probe::kClientWidth));
  EXPECT_EQ(form_->ClientHeight(), form_->DesignScale()(Probe::kClientHeight));
  EXPECT_EQ(client.w, form_->ClientWidth());
  EXPECT_EQ(client.h, form_->ClientHeight());

  EXPECT_EQ(form_->Width(), form_->ClientWidth() + extents[0] + extents[1]);
  EXPECT_EQ(form_->Height(), form_->ClientHeight() + extents[2] + extents[3]);
  EXPECT_GT(form_->Width(), form_->ClientWidth());
  EXPECT_GT(form_->Height(), form_->ClientHeight());
  // The same as the window manager's frame window measures on the server.
  EXPECT_EQ(form_->Width(), frame.w);
  EXPECT_EQ(form_->Height(), frame.h);
  EXPECT_EQ(form_->Left(), frame.x);
  EXPECT_EQ(form_->Top(), frame.y);
}

// ---- hints ----

// The FLTK tooltip window, when one is on screen.
Fl_Window* ShownTooltip() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (w->tooltip_window() && w->visible()) return w;
  }
  return nullptr;
}

TEST_F(ProbeTest, RestingThePointerOnTheWindowOrAnyControlShowsTheFormsHint) {
  const Window window = GuiTest::WindowOf(*form_);
  struct Spot {
    const char* what;
    int x, y;
  };
  const Spot spots[] = {
      {"the label", form_->CaptionLbl->Left() + 5, form_->CaptionLbl->Top() + 5},
      {"the edit", form_->FieldEB->Left() + 20, form_->FieldEB->Top() + 10},
      {"the list", form_->ChoiceCB->Left() + 20, form_->ChoiceCB->Top() + 10},
      {"the window", form_->ClientWidth() - 10, form_->ClientHeight() - 10},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    XInspect::MovePointer(fl_display, 0, 0);
    ASSERT_TRUE(GuiTest::WaitUntil([] { return ShownTooltip() == nullptr; }));
    const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, window);
    XInspect::MovePointer(fl_display, client.x + spot.x, client.y + spot.y);
    // Shown after the toolkit's resting delay (a second by default).
    ASSERT_TRUE(GuiTest::WaitUntil([] { return ShownTooltip() != nullptr; })) << "no hint appeared";
    ASSERT_NE(Fl_Tooltip::current(), nullptr);
    ASSERT_NE(Fl_Tooltip::current()->tooltip(), nullptr);
    EXPECT_EQ(std::string(Fl_Tooltip::current()->tooltip()), Probe::kHint);
    EXPECT_TRUE(Fl_Tooltip::current() == NativeWindow(*form_) ||
                Fl_Tooltip::current()->window() == NativeWindow(*form_));
    // As a tool-tip of the desktop: one line in the form's font (not the toolkit's
    // 14-pixel font, wrapped at 400 pixels), the text framed by a small margin.
    const Fl_Window* hint = ShownTooltip();
    const TCanvas canvas(form_->Font());
    EXPECT_EQ(hint->h(), canvas.TextHeight() + 2 * kHintMargin) << "not one line in the form's font";
    EXPECT_EQ(hint->w(), canvas.TextWidth(Probe::kHint) + 2 * kHintMargin);
    EXPECT_GT(hint->w(), 400) << "the hint is too short to show it is not wrapped";
    // It stays while the pointer rests: watched for 0.3 s, since what is checked is
    // that nothing happens.
    EXPECT_FALSE(GuiTest::WaitUntil([hint] { return ShownTooltip() != hint; }, 0.3))
        << "the hint went away while the pointer rested";
    ASSERT_EQ(ShownTooltip(), hint);
    // Its text is drawn, dark on the tool-tip's light colour.
    XSync(fl_display, False);
    const XInspect::Pixels pixels(fl_display, fl_xid(hint), 0, 0, hint->w(), hint->h());
    EXPECT_GT(pixels.Count(kHintMargin, kHintMargin, hint->w() - 2 * kHintMargin, hint->h() - 2 * kHintMargin,
                           [](std::uint32_t c) { return XInspect::Near(c, 0, 0, 0, 100); }),
              100);
  }
  XInspect::MovePointer(fl_display, 0, 0);
}

// ---- the context menu at the screen's foot ----

TEST_F(ProbeTest, AMenuAndItsSubMenuStandWholeOnTheScreenAtItsFoot) {
  // The window at the screen's foot: the menu, opened under the field, has less room
  // below it than it is high, and so has the sub-menu beside its Script line.
  const XInspect::Rect screen = XInspect::ScreenRect(fl_display);
  Fl_Window& window = *NativeWindow(*form_);
  window.position(screen.x + 40, screen.y + screen.h - window.h() - 4);
  ASSERT_TRUE(GuiTest::WaitUntil([&] {
    return XInspect::ClientOnScreen(fl_display, GuiTest::WindowOf(*form_)).y + window.h() >= screen.h - 8;
  })) << "the window manager kept the window off the screen's foot";
  std::vector<XInspect::Rect> menus;  // each menu window as it stood
  XInspect::Rect top{};               // the menu itself
  Steps steps(
      {
          [] { return ProbeDriver::MenuOpen(); },
          [] {
            ProbeDriver::PressKey(TKey::Down);
            return true;
          },
          [] {
            return ProbeDriver::Highlight() == ProbeDriver::MenuHighlight{"Count", 0};
          },
          [] {
            ProbeDriver::PressKey(TKey::Down);
            return true;
          },
          [&] {
            if (ProbeDriver::Highlight() != ProbeDriver::MenuHighlight{"Script", 0}) return false;
            menus.clear();
            for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
              if (!w->menu_window() || !w->shown()) continue;
              XWindowAttributes attributes;
              if (!XGetWindowAttributes(fl_display, fl_xid(w), &attributes) || attributes.map_state != IsViewable) {
                return false;
              }
              menus.push_back(XInspect::ClientOnScreen(fl_display, fl_xid(w)));
              if (w == Fl::grab()) top = menus.back();
            }
            return menus.size() == 2;
          },
          [] {
            ProbeDriver::PressKey(TKey::Escape);
            ProbeDriver::PressKey(TKey::Escape);
            return true;
          },
      },
      [] {
        for (int i = 0; i < 3; ++i) ProbeDriver::PressKey(TKey::Escape);
      });
  ProbeDriver::PressKey(TKey::F10, ssShift);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return steps.Done() && !ProbeDriver::MenuOpen(); }))
      << "the menu and its sub-menu were not seen (stalled at step " << steps.StalledAt() << ")";
  const int fieldBottom = XInspect::ClientOnScreen(fl_display, GuiTest::WindowOf(*form_)).y + form_->FieldEB->Top() +
                          form_->FieldEB->Height();
  for (const XInspect::Rect& menu : menus) {
    SCOPED_TRACE(std::to_string(menu.w) + "x" + std::to_string(menu.h) + " at " + std::to_string(menu.x) + "," +
                 std::to_string(menu.y));
    EXPECT_GE(menu.y, screen.y);
    EXPECT_LE(menu.y + menu.h, screen.y + screen.h) << "runs off the screen's foot";
  }
  EXPECT_GT(fieldBottom + top.h, screen.y + screen.h) << "the menu had room below the field: the test shows nothing";
}

// ---- the message loop ----

// An application with the probe form created but not yet running.
using RunTest = Probe::ProbeCreatedTest;

// Whether the form is on screen with the keyboard focus.
bool ShownAndFocused(const TForm& form) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  return form.Visible() && focus == GuiTest::WindowOf(form);
}

// Steps for Run's loop, the last waiting for the end: should Run not end by itself,
// the deadline ends it and StalledAt() tells.
Steps RunSteps(TApplication& app, std::vector<Steps::Step> steps) {
  steps.push_back([] { return false; });
  return Steps(std::move(steps), [&app] { app.Terminate(); });
}

TEST_F(RunTest, ClosingTheMainFormEndsRun) {
  Steps steps = RunSteps(*app_, {[this] {
                                  if (!ShownAndFocused(*form_)) return false;
                                  form_->Close();
                                  return true;
                                }});
  app_->Run();
  EXPECT_EQ(steps.StalledAt(), -1) << "Run went on after the main form was closed";
  EXPECT_TRUE(app_->Terminated());
  EXPECT_FALSE(form_->Visible());
}

TEST_F(RunTest, TheWindowManagersCloseRequestEndsRun) {
  // What the close button does: ask the window manager to close the window.
  Steps steps = RunSteps(*app_, {[this] {
                                  if (!ShownAndFocused(*form_)) return false;
                                  XInspect::SendClientMessage(fl_display, GuiTest::WindowOf(*form_), "_NET_CLOSE_WINDOW",
                                                              {CurrentTime, XInspect::kFromUser});
                                  return true;
                                }});
  app_->Run();
  EXPECT_EQ(steps.StalledAt(), -1) << "Run went on after the window manager closed the main form";
  EXPECT_FALSE(form_->Visible());
}

TEST_F(RunTest, ClosingAnotherFormDoesNotEndRun) {
  TProbeForm* second = nullptr;
  app_->CreateForm(second);
  bool runningAfterSecondClosed = false;
  std::function<bool()> windowManagerCaughtUp;
  Steps steps = RunSteps(*app_, {
                                    [&] {
                                      if (!ShownAndFocused(*form_)) return false;
                                      second->Show();
                                      return true;
                                    },
                                    [&] {
                                      if (!ShownAndFocused(*second)) return false;
                                      second->Close();
                                      // Once the window manager has dealt with the closed window
                                      // (and the loop with what it said), whatever closing it does is done.
                                      windowManagerCaughtUp =
                                          XInspect::WindowManagerSentinel(fl_display, GuiTest::WindowOf(*form_));
                                      return true;
                                    },
                                    [&] { return windowManagerCaughtUp(); },
                                    [&] {
                                      runningAfterSecondClosed = !app_->Terminated();
                                      form_->Close();
                                      return true;
                                    },
                                });
  app_->Run();
  EXPECT_TRUE(runningAfterSecondClosed);
  EXPECT_EQ(steps.StalledAt(), -1);
}

}  // namespace
