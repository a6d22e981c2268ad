// The probe form's driver on X: real key presses through the X server (XTest),
// handled before they return.
#include "tests/forms/ProbeTest.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include "tests/support/GuiTest.h"
#include "tests/support/XInspect.h"

namespace ProbeDriver {

void Prepare() { XInspect::MovePointer(fl_display, 0, 0); }

bool ShowAndFocus(TApplication& app, Probe::TProbeForm& form) {
  app.ShowMainForm();
  if (!GuiTest::WaitUntilFocused(form)) return false;
  form.FieldEB->SetFocus();
  return GuiTest::WaitUntil([&form] { return form.FieldEB->Focused(); });
}

void Type(std::string_view text) { GuiTest::TypeText(text); }

void PressTab() { GuiTest::PressKeyAndHandle(XK_Tab); }

void Paste(const TForm& /*form*/, std::string_view text) {
  Fl::copy(text.data(), static_cast<int>(text.size()), 1);
  GuiTest::PressKeyAndHandle(XK_v, false, true);
}

bool WaitUntil(const std::function<bool()>& done) { return GuiTest::WaitUntil(done); }

int ScreenWidth() { return XInspect::ScreenRect(fl_display).w; }
int ScreenHeight() { return XInspect::ScreenRect(fl_display).h; }

}  // namespace ProbeDriver
