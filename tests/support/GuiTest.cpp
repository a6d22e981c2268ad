#include "tests/support/GuiTest.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>

#include "forms/fltk/FltkNative.h"
#include "tests/support/RedPixels.h"
#include "tests/support/Steps.h"
#include "tests/support/XInspect.h"

namespace GuiTest {

bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds) {
  return ::WaitUntil(
      done, [] { Fl::wait(0.02); }, timeoutSeconds);
}

void HandleSentInput() {
  // The sync's reply comes back after the server has turned the fake input into
  // events, which reach this connection before the reply: a sentinel. The loop then
  // handles them, and a second and third round what their handlers asked for.
  for (int round = 0; round < 3; ++round) {
    XSync(fl_display, False);
    Fl::check();
  }
}

Window WindowOf(const TForm& form) { return fl_xid(NativeWindow(form)); }

bool WaitUntilFocused(const TForm& form, double timeoutSeconds) {
  return WaitUntil(
      [&form] {
        if (!form.Visible()) return false;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(fl_display, &focus, &revert);
        return focus == WindowOf(form) && Fl::focus() != nullptr;
      },
      timeoutSeconds);
}

bool WaitUntilFramedWhereSaid(const TForm& form, double timeoutSeconds) {
  const Window window = WindowOf(form);
  return WaitUntil(
      [&] {
        const XInspect::Rect frame = XInspect::FrameOnScreen(fl_display, window);
        return XInspect::FrameExtents(fl_display, window)[2] > 0 && form.Left() == frame.x && form.Top() == frame.y;
      },
      timeoutSeconds);
}

Fl_Window* FocusedBox() {
  Fl_Window* box = Fl::modal();
  if (box == nullptr || !box->visible() || box->menu_window()) return nullptr;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  if (focus != fl_xid(box)) return nullptr;
  if (XInspect::FrameExtents(fl_display, fl_xid(box))[2] == 0) return nullptr;
  // The window manager has carried out the box's last move, too.
  const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, fl_xid(box));
  if (client.x != box->x() || client.y != box->y()) return nullptr;
  return box;
}

void MovePointerAway() {
  fl_open_display();
  XInspect::MovePointer(fl_display, 0, 0);
}

void PressKey(KeySym key, bool shift, bool control) { XInspect::PressKey(fl_display, key, shift, control); }

void PressKeyAndHandle(KeySym key, bool shift, bool control) {
  PressKey(key, shift, control);
  HandleSentInput();
}

void TypeText(std::string_view text) {
  for (const char c : text) XInspect::TypeCharacter(fl_display, c);
  HandleSentInput();
}

// ---- Steps: the ticks come from a repeated timeout of the toolkit ----

namespace {
void StepsTick(void* steps) {
  Fl::repeat_timeout(Steps::kTickSeconds, StepsTick, steps);
  static_cast<Steps*>(steps)->Tick();
}
}  // namespace

}  // namespace GuiTest

void Steps::StartTicks() { Fl::add_timeout(kTickSeconds, GuiTest::StepsTick, this); }
void Steps::StopTicks() { Fl::remove_timeout(GuiTest::StepsTick, this); }

namespace GuiTest {

BoxWatcher::BoxWatcher(KeySym closeWith) : closeWith_(closeWith) { Fl::add_check(Poll, this); }

BoxWatcher::~BoxWatcher() { Fl::remove_check(Poll, this); }

void BoxWatcher::Poll(void* self) {
  auto* watcher = static_cast<BoxWatcher*>(self);
  Fl_Window* box = Fl::modal();
  if (box == nullptr || !box->visible() || fl_xid(box) == watcher->lastBox_) return;
  // Wait until the box holds the focus, so the closing key goes to it.
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  if (focus != fl_xid(box)) return;
  watcher->lastBox_ = fl_xid(box);
  SeenBox seen;
  seen.Title = box->label() != nullptr ? box->label() : "";
  for (int i = 0; i < box->children(); ++i) {
    const char* label = box->child(i)->label();
    if (label != nullptr && std::string(label) != "OK") seen.Text = label;
  }
  seen.Modal = box->modal() != 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_xywh(sx, sy, sw, sh, 0);
  seen.ScreenCentreDx = (box->x() + box->w() / 2) - (sx + sw / 2);
  seen.ScreenCentreDy = (box->y() + box->h() / 2) - (sy + sh / 2);
  watcher->seen_.push_back(seen);
  PressKey(watcher->closeWith_);
}

namespace {

std::vector<TShownMenuItem> ShownLines(const std::vector<TMenuLine>& lines) {
  std::vector<TShownMenuItem> shown;
  for (const TMenuLine& line : lines) {
    shown.push_back({.Caption = line.Caption,
                     .ShortCut = line.ShortCut,
                     .Radio = line.Mark == TMenuLine::TMark::Radio,
                     .Checked = line.Checked,
                     .Enabled = line.Enabled,
                     .Items = ShownLines(line.Items)});
    if (line.LineBelow) shown.push_back({.Caption = "-"});
  }
  return shown;
}

}  // namespace

MenuWatcher::MenuWatcher(std::vector<KeySym> keys) {
  for (const KeySym key : keys) presses_.push_back({.Key = key});
  Fl::add_check(Poll, this);
}

MenuWatcher::MenuWatcher(std::vector<Press> presses) : presses_(std::move(presses)) { Fl::add_check(Poll, this); }

MenuWatcher::~MenuWatcher() { Fl::remove_check(Poll, this); }

namespace {

bool Viewable(Fl_Window* window) {
  XWindowAttributes attributes;
  return window != nullptr && window->shown() && XGetWindowAttributes(fl_display, fl_xid(window), &attributes) &&
         attributes.map_state == IsViewable;
}

// Whether the open menu's windows are as the highlight says: the menu, a window for
// each sub-menu the highlight is in, and one for the sub-menu of a highlighted line
// that has one (FLTK shows it by itself), all on the screen. FLTK's menu takes Right
// only into a sub-menu whose window it has made, so a key pressed before then is lost.
bool MenuWindowsSettled() {
  const std::vector<const TMenuLine*> path = HighlightedMenuLines();
  const size_t expected = path.empty() ? 1 : path.size() + (path.back()->IsSubMenu() ? 1 : 0);
  size_t shown = 0;
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (!w->menu_window() || !w->shown()) continue;
    if (!Viewable(w)) return false;
    ++shown;
  }
  return shown == expected;
}

}  // namespace

void MenuWatcher::Poll(void* self) {
  auto* watcher = static_cast<MenuWatcher*>(self);
  const std::vector<TMenuLine>* items = OpenPopupMenu();
  if (items == nullptr) {
    watcher->lastMenu_ = nullptr;
    return;
  }
  if (items != watcher->lastMenu_) {
    // The menu's window holds the pointer and keyboard while it is open.
    Fl_Window* window = Fl::grab();
    if (!Viewable(window)) return;
    watcher->lastMenu_ = items;
    watcher->next_ = 0;
    SeenMenu seen;
    seen.Viewable = true;
    seen.Left = window->x();
    seen.Top = window->y();
    seen.Items = ShownLines(*items);
    watcher->seen_.push_back(seen);
  }
  // One key at a time, each once the menu shows what the last one did (the key is
  // handled in the same turn of the loop as it is pressed: PressKey waits for the
  // server to have sent it).
  if (watcher->next_ < watcher->presses_.size() && MenuWindowsSettled()) {
    const Press& press = watcher->presses_[watcher->next_++];
    PressKey(press.Key, false, press.Control);
  }
}

unsigned long PixelAt(Window window, int x, int y) {
  XImage* image = XGetImage(fl_display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

int CountRedPixels(Window window, int x, int y, int w, int h) {
  XImage* image =
      XGetImage(fl_display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const int count = CountRedPixels(*image);
  XDestroyImage(image);
  return count;
}

}  // namespace GuiTest
