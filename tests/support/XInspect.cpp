/*
 * Reads window properties, geometry and pixels straight from the X server, and drives windows
 * through client messages and XTest input. Property readers share one raw fetch: it reports type,
 * format and count, and each caller checks the format before converting and then frees the buffer.
 * Geometry comes out in root coordinates, so client, frame and screen rectangles can be compared
 * and fed to the pointer functions. No state is kept between calls; the caller's display
 * connection carries everything.
 */
#include "tests/support/XInspect.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>

namespace XInspect {

namespace {

// Reads a whole property; the caller frees data with XFree.
bool ReadProperty(Display* display, Window window, const char* name, Atom& type, int& format, unsigned long& count,
                  unsigned char*& data) {
  // Cleared first, so callers can test data before XFree on every return path.
  data = nullptr;
  // True means look up only: a name the server has never interned cannot be set on a window, and
  // no atom is created by asking.
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return false;
  unsigned long after = 0;
  // The length counts 32-bit units, so up to 4 MiB are read. A property the window lacks still
  // returns Success, with type None, hence the last test.
  return XGetWindowProperty(display, window, property, 0, 1L << 20, False, AnyPropertyType, &type, &format, &count,
                            &after, &data) == Success &&
         data != nullptr && type != None;
}

}  // namespace

std::vector<long> LongProperty(Display* display, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // Other formats are packed as bytes or shorts and would be misread through a long pointer.
  if (ReadProperty(display, window, name, type, format, count, data) && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const long*>(data);
    values.assign(items, items + count);
  }
  // Outside the if, because data is also allocated when the format was the wrong one.
  if (data != nullptr) XFree(data);
  return values;
}

std::optional<std::string> TextProperty(Display* display, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  std::optional<std::string> text;
  if (ReadProperty(display, window, name, type, format, count, data) && format == 8) {
    // Built from count, so embedded NULs survive; a property that is set but empty gives "" and
    // not nullopt.
    text = std::string(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return text;
}

std::vector<std::string> AtomNames(Display* display, Window window, const char* name) {
  std::vector<std::string> names;
  for (const long atom : LongProperty(display, window, name)) {
    char* atomName = XGetAtomName(display, static_cast<Atom>(atom));
    if (atomName != nullptr) {
      names.emplace_back(atomName);
      XFree(atomName);
    }
  }
  return names;
}

std::array<long, 4> FrameExtents(Display* display, Window window) {
  const std::vector<long> values = LongProperty(display, window, "_NET_FRAME_EXTENTS");
  std::array<long, 4> extents{0, 0, 0, 0};
  // Unless there are exactly four values the extents stay zero, so an unset property looks like a
  // window without a frame.
  if (values.size() == 4) std::copy(values.begin(), values.end(), extents.begin());
  return extents;
}

Rect ClientOnScreen(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  int rx = 0, ry = 0;
  Window child = 0;
  // The attributes' x and y are relative to the parent, which may be a frame, so the client's own
  // origin is translated instead: at (4, 24) inside a borderless frame at (100, 50) it gives (104,
  // 74).
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rx, &ry, &child);
  return {rx, ry, attributes.width, attributes.height};
}

Rect FrameOnScreen(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  Window outer = window;
  // Climbs from parent to parent until the next one up is the root; a failed query settles for the
  // window reached so far.
  for (;;) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, outer, &rootReturn, &parent, &children, &count)) break;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) break;
    outer = parent;
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, outer, &attributes);
  // X leaves the border out of width and height but places x and y at its outer corner: width 200
  // with border 1 gives 202.
  const int border = attributes.border_width;
  return {attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

Rect ScreenRect(Display* display) {
  const int screen = DefaultScreen(display);
  return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

bool CentredOnScreen(Display* display, const Rect& rect) {
  const Rect screen = ScreenRect(display);
  // Compares doubled centres to avoid halving odd sizes, so 2 here is one pixel: x 361, width 301
  // on a 1024 screen gives 1023 against 1024.
  return std::abs((2 * rect.x + rect.w) - screen.w) <= 2 && std::abs((2 * rect.y + rect.h) - screen.h) <= 2;
}

void SendClientMessage(Display* display, Window window, const char* type, std::array<long, 5> data, MessageTo to) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  std::copy(data.begin(), data.end(), event.xclient.data.l);
  if (to == MessageTo::WindowManager) {
    // The root's substructure masks route the event to the window manager, which selects for them
    // there.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    // With an empty mask the server delivers to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XFlush(display);
}

std::function<bool()> WindowManagerSentinel(Display* display, Window window) {
  constexpr const char* kState = "_NET_WM_STATE_SKIP_PAGER";
  const auto hasState = [display, window, kState] {
    const std::vector<std::string> states = AtomNames(display, window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), kState) != states.end();
  };
  // Must be read before the request goes out, or the change could be missed. Wait for one sentinel
  // before requesting another on the same window, since two toggles cancel out.
  const bool before = hasState();
  constexpr long kToggle = 2;
  SendClientMessage(display, window, "_NET_WM_STATE",
                    {kToggle, static_cast<long>(XInternAtom(display, kState, False)), 0, kFromUser});
  // Captures by value, so it outlives this call, but the display must stay open while it is used.
  return [hasState, before] { return hasState() != before; };
}

void PressKey(Display* display, KeySym key, bool shift, bool control) {
  const auto fake = [display](KeySym sym, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
  };
  // Modifiers go down before the key and come up after it, so the server applies them to both its
  // press and release.
  if (shift) fake(XK_Shift_L, true);
  if (control) fake(XK_Control_L, true);
  fake(key, true);
  fake(key, false);
  if (control) fake(XK_Control_L, false);
  if (shift) fake(XK_Shift_L, false);
  XSync(display, False);
}

void TypeCharacter(Display* display, char c) {
  KeySym key = NoSymbol;
  switch (c) {
    case ' ':
      key = XK_space;
      break;
    case '-':
      key = XK_minus;
      break;
    case '+':
      key = XK_plus;
      break;
    case '.':
      key = XK_period;
      break;
    case ',':
      key = XK_comma;
      break;
    case '$':
      key = XK_dollar;
      break;
    case '!':
      key = XK_exclam;
      break;
    case '\r':
      key = XK_Return;
      break;
    case '\x1b':
      key = XK_Escape;
      break;
    case '\b':
      key = XK_BackSpace;
      break;
    default:
      // Latin-1 keysyms equal their character codes ('a' is 0x61); the unsigned cast keeps a
      // negative char from sign-extending.
      key = static_cast<KeySym>(static_cast<unsigned char>(c));
      break;
  }
  // Shifted when the key's unshifted symbol is another one.
  const KeyCode code = XKeysymToKeycode(display, key);
  // 'A' shares a key with 'a', whose symbol differs, so Shift is held; 'a' itself matches and goes
  // unshifted.
  PressKey(display, key, XkbKeycodeToKeysym(display, code, 0, 0) != key);
}

void MovePointer(Display* display, int rootX, int rootY) {
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XSync(display, False);
}

void ClickAt(Display* display, int rootX, int rootY, unsigned button) {
  MovePointer(display, rootX, rootY);
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
}

Pixels::Pixels(Display* display, Window window, int x, int y, int w, int h) {
  XImage* image =
      XGetImage(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
  // A failed capture keeps width and height 0 and no pixels, so check Width() before calling At().
  if (image == nullptr) return;
  w_ = w;
  h_ = h;
  data_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Stored row by row, the layout At() indexes; the mask drops anything above the 24 colour bits.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      data_[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)] =
          static_cast<std::uint32_t>(XGetPixel(image, px, py) & 0xFFFFFF);
  XDestroyImage(image);
}

// Each channel is tested separately and inclusively: r 200 with tolerance 10 accepts 190 to 210.
bool Near(std::uint32_t c, int r, int g, int b, int tolerance) {
  return std::abs(Red(c) - r) <= tolerance && std::abs(Green(c) - g) <= tolerance && std::abs(Blue(c) - b) <= tolerance;
}

}  // namespace XInspect
