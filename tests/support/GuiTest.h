// Helpers for GUI tests: synthetic key presses through the X server (XTest), and
// running the message loop until something has happened. No toolkit is mocked:
// the keys travel through the X server to whichever window has the focus.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"
#include "tests/support/WaitUntil.h"

namespace GuiTest {

// Runs the message loop until done() holds or the time runs out; returns done().
bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds = kWaitSeconds);
// Handles every key press and click sent so far, and what handling them queued in
// turn: after it, whatever they were going to do has been done.
void HandleSentInput();

// The X window behind a form (its client area).
Window WindowOf(const TForm& form);
// Waits until the window manager has put the form on screen and given it the focus.
bool WaitUntilFocused(const TForm& form, double timeoutSeconds = 10.0);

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

// Reads the screen: the colour of one pixel of a window, as 0xRRGGBB.
unsigned long PixelAt(Window window, int x, int y);
// Counts the pixels in a rectangle of a window whose colour is close to red.
int CountRedPixels(Window window, int x, int y, int w, int h);

}  // namespace GuiTest
