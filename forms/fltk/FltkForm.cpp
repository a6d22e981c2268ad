// The FLTK window behind a form: creation from the definition, geometry, closing.
#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Screen.h"
#include "forms/fltk/FltkNative.h"

namespace {

// Frame sizes (left, right, top, bottom) the window manager put around a window,
// all zero without a window manager or before the window is on screen.
std::array<long, 4> FrameExtents(Fl_Window& window) {
  std::array<long, 4> extents{0, 0, 0, 0};
  if (!window.shown()) return extents;
  const Atom property = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", True);
  if (property == None) return extents;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(fl_display, fl_xid(&window), property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);
    std::copy(values, values + 4, extents.begin());
  }
  if (data != nullptr) XFree(data);
  return extents;
}

// Whether the window manager says it puts _NET_FRAME_EXTENTS on the windows it frames.
bool WindowManagerReportsFrames() {
  const Atom supported = XInternAtom(fl_display, "_NET_SUPPORTED", True);
  const Atom extents = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", True);
  if (supported == None || extents == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool reports = false;
  if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), supported, 0, 1024, False, XA_ATOM, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    reports = std::find(atoms, atoms + count, extents) != atoms + count;
  }
  if (data != nullptr) XFree(data);
  return reports;
}

// Tells the window manager which title-bar buttons and frame functions to offer.
void SetFrameFunctions(Fl_Window& window, TBorderStyle style, unsigned icons) {
  constexpr long kFunctions = 1, kDecorations = 2;
  constexpr long kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
  constexpr long kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                 kDecorMaximize = 64;
  long functions = kFuncMove | kFuncClose;
  long decorations = kDecorBorder | kDecorTitle;
  if (style == TBorderStyle::Sizeable) {
    functions |= kFuncResize;
    decorations |= kDecorResizeH;
  }
  if (icons & biSystemMenu) decorations |= kDecorMenu;
  if (icons & biMinimize) {
    functions |= kFuncMinimize;
    decorations |= kDecorMinimize;
  }
  if ((icons & biMaximize) && style == TBorderStyle::Sizeable) {
    functions |= kFuncMaximize;
    decorations |= kDecorMaximize;
  }
  const long hints[5] = {kFunctions | kDecorations, functions, decorations, 0, 0};
  const Atom property = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(fl_display, fl_xid(&window), property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
}

void CloseCallback(Fl_Widget* widget, void*) {
  // FLTK closes a window on Esc by itself; here only the close button and the
  // window manager's close request close a form.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<FormWindow*>(widget)->Form().Close();
}

}  // namespace

void CentreOnScreen(Fl_Window& window) {
  std::array<long, 4> frame{0, 0, 0, 0};
  if (window.shown() && WindowManagerReportsFrames()) {
    // The window manager frames a new window a moment after it is mapped (longer
    // when the machine is busy).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
      XSync(fl_display, False);
      frame = FrameExtents(window);
      if (frame != std::array<long, 4>{0, 0, 0, 0} || std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_xywh(sx, sy, sw, sh, 0);
  const int outerWidth = window.w() + static_cast<int>(frame[0] + frame[1]);
  const int outerHeight = window.h() + static_cast<int>(frame[2] + frame[3]);
  window.position(sx + (sw - outerWidth) / 2 + static_cast<int>(frame[0]),
                  sy + (sh - outerHeight) / 2 + static_cast<int>(frame[2]));
}

FormWindow::FormWindow(TForm& form, int w, int h) : Fl_Double_Window(w, h), form_(form) {}

int FormWindow::handle(int event) {
  if (event == FL_KEYBOARD && NativeOf(Fl::focus()) == nullptr) {
    // No control has the focus: the form alone sees the typed character.
    const char key = TypedCharacter();
    if (key != '\0' && form_.RouteKeyPress(nullptr, key) == '\0') return 1;
  }
  return Fl_Double_Window::handle(event);
}

void TNativeFormDeleter::operator()(TNativeForm* native) const { delete native; }

void TForm::CreateNativeWindow(const TDesignScale& scale) {
  fl_open_display();
  native_.reset(new TNativeForm);
  const TFormDef& def = def_;
  const int clientWidth = scale(def.ClientWidth), clientHeight = scale(def.ClientHeight);
  native_->Window = std::make_unique<FormWindow>(*this, clientWidth, clientHeight);
  FormWindow& window = *native_->Window;
  window.copy_label(std::string(def.Caption).c_str());
  window.color(FltkColor(def.Color));
  window.callback(CloseCallback);
  if (def.Position == TPosition::Designed) window.position(def.Left, def.Top);
  if (def.Icon != nullptr && !def.Icon->Rgba.empty()) {
    // The window keeps a copy of the picture.
    const Fl_RGB_Image picture(def.Icon->Rgba.data(), def.Icon->Width, def.Icon->Height, 4);
    window.icon(&picture);
  }
  if (def.BorderStyle == TBorderStyle::Single) {
    window.size_range(clientWidth, clientHeight, clientWidth, clientHeight);
  }
  // The controls created next become the window's children.
  window.begin();
}

void TForm::FinishNativeWindow() {
  FormWindow& window = *native_->Window;
  window.end();

  // FLTK moves the focus in child order: put focusable controls in tab order.
  for (TControl* control : TabOrder()) window.add(control->Native()->Widget);

  // Controls without a hint of their own show the form's.
  if (showHint_ && !hint_.empty()) {
    Fl_Tooltip::enable(1);
    window.tooltip(hint_.c_str());
    for (const auto& control : controls_) {
      control->Native()->Widget->tooltip(control->Hint.empty() ? hint_.c_str() : control->Hint.c_str());
    }
  }
}

TForm::~TForm() = default;

std::string TForm::Caption() const { return native_->Window->label() ? native_->Window->label() : ""; }

int TForm::ClientWidth() const { return native_->Window->w(); }
int TForm::ClientHeight() const { return native_->Window->h(); }

int TForm::Width() const {
  const auto e = FrameExtents(*native_->Window);
  return native_->Window->w() + static_cast<int>(e[0] + e[1]);
}

int TForm::Height() const {
  const auto e = FrameExtents(*native_->Window);
  return native_->Window->h() + static_cast<int>(e[2] + e[3]);
}

int TForm::Left() const { return native_->Window->x() - static_cast<int>(FrameExtents(*native_->Window)[0]); }
int TForm::Top() const { return native_->Window->y() - static_cast<int>(FrameExtents(*native_->Window)[2]); }

void TForm::Show() {
  FormWindow& window = *native_->Window;
  const bool centre = !native_->Shown && def_.Position == TPosition::ScreenCenter;
  if (centre) CentreOnScreen(window);
  window.show();
  if (!native_->Shown) SetFrameFunctions(window, def_.BorderStyle, def_.BorderIcons);
  if (centre) CentreOnScreen(window);
  native_->Shown = true;
}

bool TForm::Visible() const { return native_->Window->shown() && native_->Window->visible(); }

void TForm::Close() {
  native_->Window->hide();
  if (ActiveWindow() == native_->Window.get()) ActivateWindow(nullptr);
  if (OnClose) OnClose(this);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

TControl* TForm::ActiveControl() const {
  TNativeControl* native = NativeOf(Fl::focus());
  return native != nullptr && &native->Control->Parent() == this ? native->Control : nullptr;
}
