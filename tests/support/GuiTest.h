// Helpers for GUI tests: key presses through the X server (XTest, pressed by
// XInspect::PressKey), and running the message loop until something has happened. No toolkit is mocked:
// the keys travel through the X server to whichever window has the focus.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"
#include "tests/support/ShownMenu.h"
#include "tests/support/WaitUntil.h"

class Fl_Window;

namespace GuiTest {

// Runs the message loop until done() holds or the time runs out; returns done().
bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds = kWaitSeconds);
// Handles every key press and click sent so far, and what handling them queued in
// turn: after it, whatever they were going to do has been done.
void HandleSentInput();

// The X window behind a form (its client area).
Window WindowOf(const TForm& form);
// Waits until the window manager has put the form on screen and given it the focus.
bool WaitUntilFocused(const TForm& form, double timeoutSeconds = kWaitSeconds);
// Waits until the window manager has framed the form and put the frame where the
// form says it is.
bool WaitUntilFramedWhereSaid(const TForm& form, double timeoutSeconds = kWaitSeconds);
// Moves the pointer to the screen's corner, away from where windows open.
void MovePointerAway();
// The program's modal box (a message box, the help) once it is on screen, framed, placed
// where it says it is and holding the keyboard focus; null until then. An open menu is
// modal too, but no box.
Fl_Window* FocusedBox();

// Presses and releases one key, with Shift/Control held as given.
void PressKey(KeySym key, bool shift = false, bool control = false);
// Types the text key by key (ASCII letters, digits, punctuation, blanks; Enter, Esc
// and Backspace for their control codes) and handles the keys.
void TypeText(std::string_view text);
// Presses a key and handles it.
void PressKeyAndHandle(KeySym key, bool shift = false, bool control = false);

// A message box seen while it was open.
struct SeenBox {
  std::string Title;
  std::string Text;
  bool Modal = false;
  int ScreenCentreDx = 0;  // box centre minus screen centre, in pixels
  int ScreenCentreDy = 0;
};

// While alive, watches for message boxes: each one that opens is recorded and
// then closed by pressing the given key (Enter unless said otherwise).
class BoxWatcher {
 public:
  explicit BoxWatcher(KeySym closeWith = 0xff0d /* XK_Return */);
  ~BoxWatcher();
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;
  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  static void Poll(void* self);
  KeySym closeWith_;
  std::vector<SeenBox> seen_;
  // The X window of the last box recorded. Each box gets a window of its own, while
  // the toolkit object of the next box may sit at the same address.
  Window lastBox_ = 0;
};

// A popup menu seen while it was open: its items as shown, and where it stood.
struct SeenMenu {
  std::vector<TShownMenuItem> Items;  // a separator line as an item "-"
  bool Viewable = false;  // mapped on the X server
  int Left = 0, Top = 0;  // its top-left corner on the screen
};

// While alive, watches for popup menus: each one that opens is recorded once it is
// on screen, and then the keys given are pressed in it (Escape unless said otherwise),
// each once the menu and its sub-menus show what the key before did.
class MenuWatcher {
 public:
  // A key pressed in the open menu, with Ctrl held or not.
  struct Press {
    KeySym Key;
    bool Control = false;
  };
  explicit MenuWatcher(std::vector<KeySym> keys = {0xff1b /* XK_Escape */});
  explicit MenuWatcher(std::vector<Press> presses);
  ~MenuWatcher();
  MenuWatcher(const MenuWatcher&) = delete;
  MenuWatcher& operator=(const MenuWatcher&) = delete;
  const std::vector<SeenMenu>& Seen() const { return seen_; }

 private:
  static void Poll(void* self);
  std::vector<Press> presses_;
  std::vector<SeenMenu> seen_;
  const void* lastMenu_ = nullptr;
  size_t next_ = 0;  // the next key to press in the open menu
};

// Reads the screen: the colour of one pixel of a window, as 0xRRGGBB.
unsigned long PixelAt(Window window, int x, int y);
// Counts the pixels in a rectangle of a window whose colour is close to red.
int CountRedPixels(Window window, int x, int y, int w, int h);

}  // namespace GuiTest
