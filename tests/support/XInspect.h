// Looking at windows the way the X server and the window manager see them: properties,
// frames, screen pixels, and a pointer that moves and clicks through XTest. Every
// function takes the display, so tests can use the toolkit's connection or their own.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace XInspect {

// A property of 32-bit items (CARDINAL, ATOM, WINDOW): its values, empty when unset.
std::vector<long> LongProperty(Display* display, Window window, const char* name);
// A text property (STRING or UTF8_STRING); nullopt when unset.
std::optional<std::string> TextProperty(Display* display, Window window, const char* name);
// Names of the atoms in an ATOM-list property (_NET_WM_ALLOWED_ACTIONS, _NET_WM_STATE).
std::vector<std::string> AtomNames(Display* display, Window window, const char* name);

// Frame sizes the window manager put around a client window: left, right, top, bottom.
std::array<long, 4> FrameExtents(Display* display, Window window);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};
// The client window's area in root coordinates.
Rect ClientOnScreen(Display* display, Window window);
// The outermost window holding the client (the window manager's frame), in root
// coordinates with its border: what the user sees of the window.
Rect FrameOnScreen(Display* display, Window window);
// The screen's size.
Rect ScreenRect(Display* display);
// Whether a rectangle's centre is the screen's, give or take a pixel (for odd sizes).
bool CentredOnScreen(Display* display, const Rect& rect);

// Sends a client message about a window, with up to five 32-bit items: to the root
// window, where the window manager takes requests (_NET_CLOSE_WINDOW, _NET_WM_STATE,
// _NET_MOVERESIZE_WINDOW), or to the window itself (WM_PROTOCOLS).
enum class MessageTo { WindowManager, Window };
void SendClientMessage(Display* display, Window window, const char* type, std::array<long, 5> data,
                       MessageTo to = MessageTo::WindowManager);
// Items of a request to the window manager that say it comes from the user's action.
constexpr long kFromUser = 2;

// Sends the window manager a harmless request about the window (to toggle its
// skip-pager state) and returns the test that it has been carried out. The window
// manager takes requests in order, so once the test holds, every request sent to it
// before has been handled too: a sentinel.
std::function<bool()> WindowManagerSentinel(Display* display, Window window);

// The one key presser of the tests, whichever process holds the connection: presses
// and releases a key through XTest, with Shift and Control held as said, and waits
// until the server has taken the presses in (a process that ends right after a mere
// flush can leave them unhandled, and a modifier held down for whatever runs next).
void PressKey(Display* display, KeySym key, bool shift = false, bool control = false);
// Presses the key that types an ASCII character, with Shift where the keyboard needs
// it (capitals, '+', '$'); '\r', '\x1b' and '\b' press Enter, Esc and Backspace.
void TypeCharacter(Display* display, char c);

// Moves the pointer to a point of the root window; clicks a button there (1 the left,
// 3 the right).
void MovePointer(Display* display, int rootX, int rootY);
void ClickAt(Display* display, int rootX, int rootY, unsigned button = 1);

// A rectangle of a window's pixels, read from the screen, as 0xRRGGBB.
class Pixels {
 public:
  Pixels(Display* display, Window window, int x, int y, int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }
  std::uint32_t At(int x, int y) const {
    return data_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
  }
  // How many pixels of the rectangle (relative to this capture) satisfy the test.
  template <class Test>
  int Count(int x, int y, int w, int h, Test test) const {
    int n = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px)
        if (test(At(px, py))) ++n;
    return n;
  }

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> data_;
};

inline int Red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int Blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
// Whether a colour lies within tolerance of (r, g, b) in every channel.
bool Near(std::uint32_t c, int r, int g, int b, int tolerance);

}  // namespace XInspect
