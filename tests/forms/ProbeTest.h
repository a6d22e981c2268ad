// The probe form's fixtures, and the driver each backend's form suite supplies to run
// them: how keys are typed, pressed and handled on that toolkit, how its loop is run
// until something holds. The promises both backends keep are stated once, in
// tests/forms/ProbePromisesTest.cpp, and run by both suites on their own driver
// (tests/gui/forms/ProbeDriver.cpp on X, tests/win32/ProbeDriver.cpp on Windows).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"
#include "tests/forms/ProbeForm.h"
#include "window/VantuNumSettings.h"

namespace ProbeDriver {

// What the toolkit needs before a form is created (on X: the pointer away from where
// windows open, so no hint pops up over them). The application is initialized.
void Prepare();
// Shows the application's main form and waits until it is the active window with
// the keyboard focus in the field; returns whether that came.
bool ShowAndFocus(TApplication& app, Probe::TProbeForm& form);
// Sends the characters to the control with the focus as typed keys would come
// ('\r' Enter, '\x1b' Esc, '\b' Backspace) and handles them.
void Type(std::string_view text);
// Presses Tab and handles it.
void PressTab();
// Keys that move through a list, pressed on the control with the focus and handled.
enum class ListKey { Up, Down, Home, End, PageUp, PageDown };
void Press(ListKey key);
// Puts the text on the clipboard and presses the paste shortcut (Ctrl+V).
void Paste(const TForm& form, std::string_view text);
// Presses a key, the modifiers (TShiftState: Shift, Ctrl) held, as the keyboard
// does; whatever loop runs handles it.
void PressKey(TKey key, unsigned shift = 0);
// The open popup menu as the toolkit holds it: the lines of the menu at a depth (0
// the menu itself, 1 the sub-menu open from it), each "Caption\tShortCut" (no tab
// without a shortcut) followed by "|radio", "|checked", "|grayed", "|sub" (opens a
// sub-menu) as they hold, "-" for a separator; empty when no menu of that depth is
// open.
std::vector<std::string> MenuShown(int depth);
// The highlighted line of the innermost open menu that has one: its caption and the
// menu's depth; depth -1 when no line is highlighted or no menu open.
struct MenuHighlight {
  std::string Caption;
  int Depth = -1;
  friend bool operator==(const MenuHighlight&, const MenuHighlight&) = default;
};
MenuHighlight Highlight();
// Whether a popup menu is open.
bool MenuOpen();
// Runs the message loop until done() holds or the time runs out; returns done().
bool WaitUntil(const std::function<bool()>& done);
// The screen's size in pixels.
int ScreenWidth();
int ScreenHeight();

}  // namespace ProbeDriver

namespace Probe {

// A fresh application with the probe form created, not yet shown.
class ProbeCreatedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    ProbeDriver::Prepare();
    app_->CreateForm(ProbeForm);
    form_ = ProbeForm;
  }
  void TearDown() override {
    app_.reset();
    ProbeForm = nullptr;
  }

  std::unique_ptr<TApplication> app_;
  TProbeForm* form_ = nullptr;
};

// The same, shown and focused, the focus in its field, nothing in the log yet.
class ProbeTest : public ProbeCreatedTest {
 protected:
  void SetUp() override {
    ProbeCreatedTest::SetUp();
    ASSERT_TRUE(ProbeDriver::ShowAndFocus(*app_, *form_)) << "the probe form did not get the focus";
    form_->log.clear();
  }
};

}  // namespace Probe
