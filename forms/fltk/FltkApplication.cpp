// The application object over FLTK: start-up, the message loop, form activation.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <cstdlib>

#include "forms/Application.h"
#include "forms/fltk/FltkNative.h"

TApplication* Application = nullptr;

namespace {

Fl_Window* gActiveWindow = nullptr;

// Follows the toolkit's focus after every batch of events.
void TrackActivation(void*) {
  Fl_Window* candidate = gActiveWindow;
  if (Fl::modal() != nullptr) {
    candidate = Fl::modal();
  } else if (Fl::focus() != nullptr) {
    candidate = Fl::focus()->top_window();
  }
  ActivateWindow(candidate);
}

}  // namespace

Fl_Window* ActiveWindow() { return gActiveWindow; }

void ActivateWindow(Fl_Window* window) {
  if (window == gActiveWindow) return;
  gActiveWindow = window;
  if (auto* form = dynamic_cast<FormWindow*>(window)) form->Form().DoActivate();
}

TApplication::TApplication() : title_(program_invocation_short_name) {
  if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
  Fl::remove_check(TrackActivation);
  gActiveWindow = nullptr;
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  // Forms take typed text one byte at a time (see TypedCharacter), so characters
  // composed by the input method (accented letters from dead keys and compose
  // sequences) are of no use to them. Xlib would still parse the locale's compose
  // table, thousands of sequences, on opening the display: a large part of the
  // start-up's time and memory. An empty table is given instead.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  RegisterFormFonts();
  fl_open_display();
  // The window class names the program, so desktops can match its windows to it.
  Fl_Window::default_xclass(title_.c_str());
  Fl::remove_check(TrackActivation);
  Fl::add_check(TrackActivation);
}

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::ShowMainForm() {
  TForm* main = MainForm();
  if (main == nullptr) return;
  main->Show();
  // A form that has just been shown is the active one, before the window manager
  // gets round to focusing it.
  ActivateWindow(main->Native()->Window.get());
}

void TApplication::Run() {
  if (MainForm() == nullptr) return;
  ShowMainForm();
  while (!terminated_) {
    Fl::wait(1e20);
  }
}

void TApplication::Terminate() { terminated_ = true; }

void TApplication::ProcessMessages(double maxWaitSeconds) { Fl::wait(maxWaitSeconds); }
