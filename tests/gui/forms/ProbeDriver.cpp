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

void Press(ListKey key) {
  switch (key) {
    case ListKey::Up:
      return GuiTest::PressKeyAndHandle(XK_Up);
    case ListKey::Down:
      return GuiTest::PressKeyAndHandle(XK_Down);
    case ListKey::Home:
      return GuiTest::PressKeyAndHandle(XK_Home);
    case ListKey::End:
      return GuiTest::PressKeyAndHandle(XK_End);
    case ListKey::PageUp:
      return GuiTest::PressKeyAndHandle(XK_Page_Up);
    case ListKey::PageDown:
      return GuiTest::PressKeyAndHandle(XK_Page_Down);
  }
}

void Paste(const TForm& /*form*/, std::string_view text) {
  Fl::copy(text.data(), static_cast<int>(text.size()), 1);
  GuiTest::PressKeyAndHandle(XK_v, false, true);
}

bool WaitUntil(const std::function<bool()>& done) { return GuiTest::WaitUntil(done); }

int ScreenWidth() { return XInspect::ScreenRect(fl_display).w; }
int ScreenHeight() { return XInspect::ScreenRect(fl_display).h; }

}  // namespace ProbeDriver
