/*
 * Runs the program as a child process and works it over a separate X connection: windows are found
 * by title, keys go in through XTest, and results are read back from window attributes and pixels.
 * RunningProgram joins the parts. Its members are built as X, Screen, Process, so a display that
 * cannot be opened throws before a child exists, and the child is killed before the connection
 * closes. WaitForMainWindow has to succeed before RedInReading or CloseBox, because it sets the
 * main_ they use.
 */
#include "tests/support/ProgramDriver.h"

#include "tests/support/Defined.h"
#include "tests/support/RedPixels.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumDefinition.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace ProgramDriver {

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go under the driver (a message box closes between two looks at
// it); a request about a window that is gone is an expected miss, not a fault.
int gXErrors = 0;
// Xlib's default handler ends the process on such an error, so this one replaces it for the whole
// process. The count lets CountRedPixels tell whether its own request failed.
int CountXError(Display*, XErrorEvent*) {
  ++gXErrors;
  return 0;
}

}  // namespace

const std::string kMainTitle(VantuNumsFormDefinition().Caption);

bool WaitUntil(const std::function<bool()>& cond, double timeoutSeconds) {
  return ::WaitUntil(cond, [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, timeoutSeconds);
}

std::string ProgramPath() {
  const char* path = std::getenv("VANTUNUM_EXE");
  if (path == nullptr || *path == '\0') throw std::runtime_error("VANTUNUM_EXE names no program");
  return path;
}

// ---- Child ----

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  // Keyed by name, so an entry of extraEnv replaces the inherited one: A=1 from outside and A=2
  // given leave only A=2.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    env[entry.substr(0, entry.find('='))] = entry;
  }
  for (const std::string& entry : extraEnv) env[entry.substr(0, entry.find('='))] = entry;
  std::vector<char*> envp;
  // The pointers lead into the strings held by env, and argp's into args, so both must stay
  // unchanged until the spawn has returned.
  for (auto& [name, entry] : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (std::string& arg : args) argp.push_back(arg.data());
  argp.push_back(nullptr);
  // When this throws, the destructor does not run, so kill is never called with the initial pid_
  // of -1, which would signal every process it may.
  if (posix_spawnp(&pid_, argp[0], nullptr, nullptr, argp.data(), envp.data()) != 0) {
    throw std::runtime_error("cannot start " + argv[0]);
  }
}

Child::~Child() {
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitForExit(10);
  }
}

bool Child::Running() {
  if (status_) return false;
  int status = 0;
  // A successful waitpid reaps the child and can't be repeated, so the result is kept in status_
  // and answers later calls. An exit with 3 gives 3; an end by SIGKILL (9) gives 137.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

std::optional<int> Child::WaitForExit(double timeoutSeconds) {
  WaitUntil([this] { return !Running(); }, timeoutSeconds);
  return status_;
}

Memory MemoryOf(pid_t pid) {
  Memory memory;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number starts after the six characters of the label; strtol skips the blanks and stops
    // at the unit. A figure whose line is absent stays -1.
    if (line.rfind("VmRSS:", 0) == 0) memory.RssKiB = std::strtol(line.c_str() + 6, nullptr, 10);
    if (line.rfind("VmHWM:", 0) == 0) memory.PeakKiB = std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return memory;
}

// ---- XDisplay ----

XDisplay::XDisplay() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  XSetErrorHandler(CountXError);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("the X server has no XTest");
  }
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

std::vector<Window> XDisplay::WindowsTitled(const std::string& title) {
  std::vector<Window> found;
  const Atom clientList = XInternAtom(display_, "_NET_CLIENT_LIST", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), clientList, 0, 4096, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return found;
  }
  std::vector<Window> clients(count);
  // Xlib hands over 32-bit property items as an array of long, even where long has 64 bits, so the
  // data must be read as unsigned long.
  for (unsigned long i = 0; i < count; ++i) clients[i] = reinterpret_cast<unsigned long*>(data)[i];
  XFree(data);
  for (const Window window : clients) {
    XWindowAttributes attributes;
    // A listed window may have closed since the list was read; it is then passed over.
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) continue;
    char* name = nullptr;
    if (XFetchName(display_, window, &name) && name != nullptr) {
      if (title == name) found.push_back(window);
      XFree(name);
    }
  }
  return found;
}

Window XDisplay::WindowTitled(const std::string& title) {
  const std::vector<Window> windows = WindowsTitled(title);
  // Two windows of the same title also give 0, so a caller that waits goes on until just one is
  // left.
  return windows.size() == 1 ? windows[0] : 0;
}

Window XDisplay::Focus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

bool XDisplay::WaitUntilFocused(Window window, double timeoutSeconds) {
  return WaitUntil(
      [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable &&
               Focus() == window;
      },
      timeoutSeconds);
}

void XDisplay::PressKey(KeySym key, bool shift, bool control) { XInspect::PressKey(display_, key, shift, control); }

void XDisplay::Type(char c) { XInspect::TypeCharacter(display_, c); }

void XDisplay::Sync() { XSync(display_, False); }

void XDisplay::Size(Window window, int& width, int& height) {
  XWindowAttributes attributes;
  width = height = 0;
  if (XGetWindowAttributes(display_, window, &attributes)) {
    width = attributes.width;
    height = attributes.height;
  }
}

int XDisplay::CountRedPixels(Window window, int x, int y, int width, int height) {
  const int errorsBefore = gXErrors;
  XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  // Makes sure that errors of the requests so far have reached the handler before the count is
  // compared.
  XSync(display_, False);
  if (image == nullptr || gXErrors != errorsBefore) {
    if (image != nullptr) XDestroyImage(image);
    return -1;
  }
  const int count = GuiTest::CountRedPixels(*image);
  XDestroyImage(image);
  return count;
}

// ---- DrillScreen ----

bool DrillScreen::WaitForMainWindow(double timeoutSeconds) {
  const auto start = Clock::now();
  if (!WaitUntil([this] { return (main_ = x_.WindowTitled(kMainTitle)) != 0; }, timeoutSeconds)) return false;
  const double spent = std::chrono::duration<double>(Clock::now() - start).count();
  // Both waits share one time limit: if the window took 4 of 30 seconds to appear, 26 are left for
  // the focus.
  return x_.WaitUntilFocused(main_, timeoutSeconds - spent);
}

Window DrillScreen::Box() { return x_.WindowTitled(kBoxTitle); }

int DrillScreen::RedInReading() {
  // Below the caption over the reading and above the help line lies the reading
  // alone: nothing else there is red. Scaled from the defined client height to the
  // window's, as the program scales itself to the screen.
  int width = 0, height = 0;
  x_.Size(main_, width, height);
  if (width == 0) return -1;
  const TControlDef& caption = DefinedControl("Label1");
  const TControlDef& help = DefinedControl("Label4");
  const int defined = VantuNumsFormDefinition().ClientHeight;
  // Multiplying before dividing keeps the precision in whole numbers. For example, a caption at 40
  // of height 20 and a help line at 200, defined for height 300 and shown at 600, give a band from
  // 120 to 400.
  const int top = (caption.Top + caption.Height) * height / defined, bottom = help.Top * height / defined;
  return x_.CountRedPixels(main_, 0, top, width, bottom - top);
}

Window DrillScreen::WaitForBox(double timeoutSeconds) {
  Window box = 0;
  WaitUntil([&] { return (box = Box()) != 0 && x_.Focus() == box; }, timeoutSeconds);
  // After a timeout, box may hold a window that is open but never got the focus, so both
  // conditions are checked again.
  return box != 0 && x_.Focus() == box ? box : 0;
}

bool DrillScreen::CloseBox(Window box, KeySym key, double timeoutSeconds) {
  // The key goes to whichever window has the focus, so the box must already hold it, as WaitForBox
  // ensures.
  x_.PressKey(key);
  return WaitUntil([&] { return Box() != box && x_.Focus() == main_; }, timeoutSeconds);
}

// ---- RunningProgram ----

namespace {

std::vector<std::string> Command(std::vector<std::string> wrapper, const std::string& path) {
  wrapper.push_back(path);
  return wrapper;
}

}  // namespace

// With a wrapper, the child's pid and exit status are those of the wrapper's process, which is the
// one started here.
RunningProgram::RunningProgram(const std::vector<std::string>& wrapper, const std::vector<std::string>& extraEnv,
                               const std::string& path)
    : Process(Command(wrapper, path), extraEnv) {}

}  // namespace ProgramDriver
