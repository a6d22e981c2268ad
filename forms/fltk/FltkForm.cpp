// The FLTK window behind a form: creation from the definition, geometry, frame.
#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "forms/Menus.h"
#include "forms/Screen.h"
#include "forms/Settings.h"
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
  TRect screen;
  Fl::screen_xywh(screen.Left, screen.Top, screen.Width, screen.Height, 0);
  const TRect outer = CentredIn(screen, window.w() + static_cast<int>(frame[0] + frame[1]),
                                window.h() + static_cast<int>(frame[2] + frame[3]));
  window.position(outer.Left + static_cast<int>(frame[0]), outer.Top + static_cast<int>(frame[2]));
}

FormWindow::FormWindow(TNativeFormEvents& events, int w, int h) : Fl_Double_Window(w, h), events_(events) {}

int FormWindow::handle(int event) {
  if (event == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE) {
    // A right-click anywhere in the window, on a control too, asks for the context menu.
    events_.ContextMenuRequested(Fl::event_x(), Fl::event_y(), false);
    return 1;
  }
  return Fl_Double_Window::handle(event);
}

const TKeyCodes kFltkKeyCodes = {
    .FirstLetter = 'a',
    .FirstDigit = '0',
    .Named = {FL_F + 1, FL_F + 2,  FL_F + 3,  FL_F + 4,  FL_F + 5,  FL_F + 6, FL_F + 7,
              FL_F + 8, FL_F + 9,  FL_F + 10, FL_F + 11, FL_F + 12, FL_Menu,  FL_Tab,
              FL_Enter, FL_Escape, ' ',       FL_Left,   FL_Up,     FL_Right, FL_Down},
};

TKey EventKey() {
  const int key = Fl::event_key();
  return KeyOfCode(key == FL_KP_Enter ? FL_Enter : key, kFltkKeyCodes);
}

unsigned EventShift() {
  const int state = Fl::event_state();
  unsigned shift = 0;
  if (state & FL_SHIFT) shift |= ssShift;
  if (state & FL_ALT) shift |= ssAlt;
  if (state & FL_CTRL) shift |= ssCtrl;
  if (state & FL_META) shift |= ssMeta;
  return shift;
}

namespace {

// Sees every event before FLTK hands it to a widget: a key goes to the form's rules for
// its open popup menu, else to the form, whatever control has the focus, which decides
// once what becomes of it; FLTK then hands the widgets only what they are to do.
int DispatchEvent(int event, Fl_Window* window) {
  if (event == FL_KEYBOARD && window != nullptr) {
    int handled = 0;
    if (HandleOpenMenuKey(window, handled)) return handled;
    auto* form = dynamic_cast<FormWindow*>(window->top_window());
    if (form != nullptr && (Fl::modal() == nullptr || Fl::modal() == form)) {
      Fl_Widget* focus = Fl::focus();
      TNativeControl* control = focus != nullptr && focus->top_window() == form ? ControlOfWidget(focus) : nullptr;
      const TKeyDecision decision = form->Events().KeyEvent(control, {EventKey(), EventShift(), TypedCode()});
      switch (decision.Action) {
        case TKeyAction::ShortCut:
        case TKeyAction::Swallowed:
          return 1;
        case TKeyAction::Replaced:
          if (InsertTyped(focus, decision.Character)) return 1;
          break;  // a control that takes no text: the key goes on as it came
        case TKeyAction::Typed:
        case TKeyAction::PassOn:
          break;
      }
    }
  }
  return Fl::handle_(event, window);
}

class FltkForm : public TNativeForm {
 public:
  FltkForm(const TFormDef& def, int clientWidth, int clientHeight, TNativeFormEvents& events)
      : events_(events), window_(events, clientWidth, clientHeight), def_(def) {
    window_.copy_label(std::string(def.Caption).c_str());
    window_.color(FltkColor(def.Color));
    window_.callback(CloseCallback, this);
    if (def.Position == TPosition::Designed) window_.position(def.Left, def.Top);
    if (def.Icon != nullptr && !def.Icon->Rgba.empty()) {
      // The window keeps a copy of the picture.
      const Fl_RGB_Image picture(def.Icon->Rgba.data(), def.Icon->Width, def.Icon->Height, 4);
      window_.icon(&picture);
    }
    if (def.BorderStyle == TBorderStyle::Single) {
      window_.size_range(clientWidth, clientHeight, clientWidth, clientHeight);
    }
    // The menus are drawn in the form's font.
    menuFont_ = DrawnFont(TDesignScale{ScreenPixelsPerInch(), def.PixelsPerInch}(def.Font));
    // The controls created next become the window's children.
    window_.begin();
  }

  TWindowId Id() const override { return static_cast<const Fl_Window*>(&window_); }
  Fl_Window& Window() { return window_; }

  TNativeControl& AddControl(const TNativeControlSetup& setup) override { return CreateControlWidget(setup, events_); }

  void ControlsCreated(std::span<TNativeControl* const> tabOrder) override {
    window_.end();
    // FLTK moves the focus in child order (arrow keys): put focusable controls in tab order.
    for (TNativeControl* control : tabOrder) window_.add(dynamic_cast<Fl_Widget*>(control));
  }

  void SetHint(std::string_view hint, const TFont& font) override {
    window_.SetHintFont(font);
    // After FLTK's first tool-tip, which sets its own enter and exit hooks once.
    window_.copy_tooltip(std::string(hint).c_str());
    UseFormHints();
  }

  std::string Caption() const override { return window_.label() != nullptr ? window_.label() : ""; }
  void SetCaption(std::string_view caption) override { window_.copy_label(std::string(caption).c_str()); }
  TRect ClientBounds() const override { return {0, 0, window_.w(), window_.h()}; }
  TRect OuterBounds() const override {
    const auto e = FrameExtents(window_);
    return {window_.x() - static_cast<int>(e[0]), window_.y() - static_cast<int>(e[2]),
            window_.w() + static_cast<int>(e[0] + e[1]), window_.h() + static_cast<int>(e[2] + e[3])};
  }

  void Show(bool centre) override {
    if (centre) CentreOnScreen(window_);
    window_.show();
    if (!framed_) SetFrameFunctions(window_, def_.BorderStyle, def_.BorderIcons);
    framed_ = true;
    if (centre) CentreOnScreen(window_);
  }
  void Hide() override { window_.hide(); }
  bool Visible() const override { return window_.shown() && window_.visible(); }
  // The window manager brings a new window to the front and gives the focus back
  // after a box by itself.
  void BringToFront() override {}
  void Activate() override {}

  int PopupMenu(std::span<const TMenuLine> lines, int x, int y) override {
    // FLTK places a popup relative to the window of the last event (see pulldown);
    // the client position asked for is turned into that.
    const int originX = Fl::event_x_root() - Fl::event_x();
    const int originY = Fl::event_y_root() - Fl::event_y();
    return PopupMenuLines(lines, menuFont_, window_.x() + x - originX, window_.y() + y - originY, events_);
  }

 private:
  static void CloseCallback(Fl_Widget* /*window*/, void* self) {
    // FLTK closes a window on Esc by itself; here only the close button and the
    // window manager's close request close a form.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FltkForm*>(self)->events_.CloseRequested();
  }

  TNativeFormEvents& events_;
  mutable FormWindow window_;  // FLTK asks for a mutable window even to read its state
  const TFormDef& def_;
  TFont menuFont_;
  bool framed_ = false;  // whether the window manager was told the frame's functions
};

}  // namespace

std::unique_ptr<TNativeForm> Native::CreateForm(const TFormDef& def, int clientWidth, int clientHeight,
                                                TNativeFormEvents& events) {
  fl_open_display();
  if (Fl::event_dispatch() != DispatchEvent) Fl::event_dispatch(DispatchEvent);
  return std::make_unique<FltkForm>(def, clientWidth, clientHeight, events);
}

Fl_Window* NativeWindow(const TForm& form) { return &static_cast<FltkForm*>(form.Native())->Window(); }
