// Drives the real program from outside, as a user at the X server would: starts the
// executable as a child process, finds its windows among the window manager's
// clients, presses keys through XTest and reads what is painted. Shares nothing with
// the program but the X server.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/WaitUntil.h"

namespace ProgramDriver {

// Looks at cond until it holds or the time runs out, sleeping briefly between looks
// (the program is another process); returns whether it held.
bool WaitUntil(const std::function<bool()>& cond, double timeoutSeconds = kWaitSeconds);

// The program under test: the executable named by VANTUNUM_EXE.
std::string ProgramPath();

// How long the program may take to put its window up: on a loaded machine, and under
// strace, a start takes seconds where it takes a tenth of one alone.
inline constexpr double kStartSeconds = 30.0;

// A child process, killed (if still running) and reaped when destroyed.
class Child {
 public:
  // Runs argv[0] (looked up on PATH) with the environment of this process plus
  // extraEnv ("NAME=value" each, overriding).
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // Waits for the process to end; its exit status (128 + signal when killed by one),
  // or nothing if it still runs when the time is up.
  std::optional<int> WaitForExit(double timeoutSeconds);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Memory figures of a process, in KiB, from /proc/<pid>/status.
struct Memory {
  long RssKiB = -1;   // VmRSS: resident now
  long PeakKiB = -1;  // VmHWM: the most ever resident
};
Memory MemoryOf(pid_t pid);

// The main window by its caption, as defined in window/.
extern const std::string kMainTitle;
// Message boxes bear the application's title, the executable's name.
constexpr const char* kBoxTitle = "vantunum";

// A connection of its own to the X server.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;
  Display* Get() const { return display_; }

  // The top-level client windows the window manager lists, mapped and viewable,
  // whose WM_NAME is title.
  std::vector<Window> WindowsTitled(const std::string& title);
  // The one such window, or 0 when there is none (or more than one).
  Window WindowTitled(const std::string& title);
  // The window holding the keyboard focus (a client window, not a frame).
  Window Focus();
  // Waits until the window is viewable and holds the keyboard focus.
  bool WaitUntilFocused(Window window, double timeoutSeconds);

  // Presses and releases a key, with Shift and Control held as said.
  void PressKey(KeySym key, bool shift = false, bool control = false);
  // Presses the key that types the character (ASCII), with Shift where needed.
  void Type(char c);
  // Waits until the server has handled every request sent so far.
  void Sync();

  // The client area's size, or 0x0 for a window that is gone.
  void Size(Window window, int& width, int& height);
  // Counts the pixels of a rectangle of the window whose colour is close to red,
  // or -1 when the window cannot be read (gone or unmapped).
  int CountRedPixels(Window window, int x, int y, int width, int height);

 private:
  Display* display_ = nullptr;
};

// The drill's windows as seen from outside: the main window by its title, the
// message box by the program's name as its title, the reading by its red pixels.
class DrillScreen {
 public:
  explicit DrillScreen(XDisplay& x) : x_(x) {}

  // Waits until the main window is on screen and holds the focus.
  bool WaitForMainWindow(double timeoutSeconds);
  Window Main() const { return main_; }
  // The open message box, or 0 when there is none.
  Window Box();
  // The red pixels in the reading's band (from the caption above it to the help line,
  // as defined, scaled to the window), across the whole client width; -1 when the
  // window cannot be read.
  int RedInReading();

  // Waits until a message box is open and focused; returns it, or 0.
  Window WaitForBox(double timeoutSeconds);
  // Closes the open box with the key and waits until it is gone and the main
  // window has the focus again.
  bool CloseBox(Window box, KeySym key, double timeoutSeconds);

 private:
  XDisplay& x_;
  Window main_ = 0;
};

// The program started as a user starts it (through `wrapper`, such as strace and its
// options, when one is given; with extraEnv added to the environment), and the one way
// to wait for it: its main window on screen with the keyboard focus. The process is
// killed, if still running, when this goes.
class RunningProgram {
 public:
  explicit RunningProgram(const std::vector<std::string>& wrapper = {}, const std::vector<std::string>& extraEnv = {},
                          const std::string& path = ProgramPath());

  // Waits until the main window is on screen and holds the focus.
  bool WaitForMainWindow(double timeoutSeconds = kStartSeconds) { return Screen.WaitForMainWindow(timeoutSeconds); }
  Window Main() const { return Screen.Main(); }

  XDisplay X;
  DrillScreen Screen{X};
  Child Process;
};

}  // namespace ProgramDriver
