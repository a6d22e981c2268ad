// The real program started as a user starts it: its window appears on the X server,
// and the window manager's close request (the title bar's close button) ends the
// program with exit status 0. Shares nothing with the program but the X server.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/XInspect.h"
#include "tests/support/ProgramDriver.h"
#include "window/VantuNumDefinition.h"

namespace {

using ProgramDriver::kMainTitle;

// Starts the program and waits for its window to be on screen with the focus.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.WaitForMainWindow()) << "no window titled \"" << kMainTitle << "\" with the focus";
    window_ = program_.Main();
  }

  ProgramDriver::RunningProgram program_{{}, {}, VANTUNUM_EXE};
  ProgramDriver::XDisplay& x_ = program_.X;
  Window window_ = 0;
};

TEST_F(ProgramTest, TheWindowBelongsToTheProgramAndNamesIt) {
  const std::vector<long> pid = XInspect::LongProperty(x_.Get(), window_, "_NET_WM_PID");
  ASSERT_EQ(pid.size(), 1u);
  EXPECT_EQ(pid[0], program_.Process.Pid());
  const std::optional<std::string> wmClass = XInspect::TextProperty(x_.Get(), window_, "WM_CLASS");
  ASSERT_TRUE(wmClass.has_value());
  EXPECT_EQ(wmClass->substr(0, wmClass->find('\0')), "vantunum");
  int width = 0, height = 0;
  x_.Size(window_, width, height);
  EXPECT_EQ(width, VantuNumsFormDefinition().ClientWidth);
  EXPECT_EQ(height, VantuNumsFormDefinition().ClientHeight);
}

TEST_F(ProgramTest, TheCloseButtonsRequestEndsTheProgramWithStatusZero) {
  // What the close button does: the window manager is asked, and sends WM_DELETE_WINDOW.
  XInspect::SendClientMessage(x_.Get(), window_, "_NET_CLOSE_WINDOW", {CurrentTime, XInspect::kFromUser});
  const std::optional<int> status = program_.Process.WaitForExit(kWaitSeconds);
  ASSERT_TRUE(status.has_value()) << "the program still runs";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(x_.WindowTitled(kMainTitle), 0u);
}

TEST_F(ProgramTest, WmDeleteWindowEndsTheProgramWithStatusZero) {
  // The same request as any window manager delivers it, straight to the window.
  XInspect::SendClientMessage(x_.Get(), window_, "WM_PROTOCOLS",
                              {static_cast<long>(XInternAtom(x_.Get(), "WM_DELETE_WINDOW", False)), CurrentTime},
                              XInspect::MessageTo::Window);
  const std::optional<int> status = program_.Process.WaitForExit(kWaitSeconds);
  ASSERT_TRUE(status.has_value()) << "the program still runs";
  EXPECT_EQ(*status, 0);
}

}  // namespace
