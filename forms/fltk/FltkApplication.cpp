// The toolkit over FLTK: start-up, the screen, the message loop, and the active
// window followed after every batch of events.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "forms/fltk/FltkNative.h"

namespace {

// Follows the toolkit's focus after every batch of events: the modal box while one
// is open, else the window holding the focus; without either it stays as it is.
void TrackActivation(void*) {
  TWindowId candidate = Native::ActiveWindow();
  if (Fl::modal() != nullptr) {
    candidate = static_cast<const Fl_Window*>(Fl::modal());
  } else if (Fl::focus() != nullptr) {
    candidate = static_cast<const Fl_Window*>(Fl::focus()->top_window());
  }
  Native::WindowActivated(candidate);
}

}  // namespace

std::string Native::ProgramName() { return program_invocation_short_name; }

void Native::Initialize(const TFormSettings& settings, const std::string& title) {
  // Forms take typed text one byte at a time (see TypedCharacter), so characters
  // composed by the input method (accented letters from dead keys and compose
  // sequences) are of no use to them. Xlib would still parse the locale's compose
  // table, thousands of sequences, on opening the display: a large part of the
  // start-up's time and memory. An empty table is given instead.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  RegisterFormFonts(settings);
  fl_open_display();
  // The window class names the program, so desktops can match its windows to it.
  Fl_Window::default_xclass(title.c_str());
  Fl::remove_check(TrackActivation);
  Fl::add_check(TrackActivation);
}

void Native::Finalize() { Fl::remove_check(TrackActivation); }

int Native::SystemPixelsPerInch() {
  fl_open_display();
  // The same resource the font renderer reads to size point-sized text.
  const char* value = XGetDefault(fl_display, "Xft", "dpi");
  return value != nullptr ? static_cast<int>(std::lround(std::strtod(value, nullptr))) : 0;
}

void Native::RunLoop(const bool& terminated) {
  while (!terminated) Fl::wait(1e20);
}

bool Native::ProcessMessages(double maxWaitSeconds) {
  Fl::wait(maxWaitSeconds);
  return true;
}

// Fl::wait returns after each batch of events, and the loop looks at terminated then.
void Native::QuitLoop() {}
