// Times a program's start to its first frame on screen, seen from outside through
// the X server, the same way for any program:
//
//   vantunum_startup_probe TITLE COLOUR -- COMMAND...
//
// starts COMMAND and polls the server until a top-level window titled TITLE is
// viewable and the pixel at (5, 5) of its client area has COLOUR (0xRRGGBB, the
// window's own background): the first frame has been painted. (Both programs
// draw into an off-screen buffer and copy it to the window in one go, so one
// painted pixel means a painted frame.) It then reads from /proc the processor
// time the process has used so far (schedstat, in nanoseconds) and its peak
// resident size (VmHWM), ends the process (SIGTERM) and prints one line:
//   ms=<start to first frame> cpu_ms=<processor time to it> hwm_kib=<peak>
//
//   vantunum_startup_probe --kana TITLE COLOUR -- COMMAND...
//
// also, after the first frame, presses Ctrl+2 and Enter in the window (through
// XTest: the drill's hiragana, then the reading of the number on show) and waits
// until the reading is painted in red in the lower part of the client area (the
// first Japanese text, whose font is loaded only then). The line then goes on
//   kana_ms=<keys to painted reading> kana_cpu_ms=<processor time since start>
//   kana_hwm_kib=<peak by then>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The viewable client window titled title, or 0.
Window FindWindow(Display* display, Atom clientList, const char* title) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return 0;
  }
  Window found = 0;
  for (unsigned long i = 0; i < count && found == 0; ++i) {
    const Window window = reinterpret_cast<unsigned long*>(data)[i];
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
      if (std::strcmp(name, title) == 0) found = window;
      XFree(name);
    }
  }
  XFree(data);
  if (found == 0) return 0;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, found, &attributes) || attributes.map_state != IsViewable) return 0;
  return found;
}

// The pixel at (x, y) of the window as 0xRRGGBB, or -1 when it cannot be read.
long PixelAt(Display* display, Window window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  const long pixel = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

long StatusKiB(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::strtol(line.c_str() + length + 1, nullptr, 10);
    }
  }
  return -1;
}

// Processor time the process's main thread has used, in milliseconds (the
// programs measured have no other thread), or -1.
double CpuMs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  unsigned long long ns = 0;
  if (!(schedstat >> ns)) return -1;
  return static_cast<double>(ns) / 1e6;
}

// Red pixels (the reading's colour) in the rows from top to bottom of the window.
int RedPixels(Display* display, Window window, int top, int bottom) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || bottom <= top) return 0;
  XImage* image = XGetImage(display, window, 0, top, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  int count = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      if (((pixel >> 16) & 0xFF) > 180 && ((pixel >> 8) & 0xFF) < 120 && (pixel & 0xFF) < 120) ++count;
    }
  }
  XDestroyImage(image);
  return count;
}

void PressKey(Display* display, KeySym key, bool control) {
  const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode code = XKeysymToKeycode(display, key);
  if (control) XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (control) XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
  XSync(display, False);
}

// Shows the first Japanese reading: waits for the window to hold the focus, presses
// Ctrl+2 and Enter, and waits for red in the reading's rows. Milliseconds from the
// keys to the painted reading, -1 when none was seen in time.
double ShowKana(Display* display, Window window) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  for (;;) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == window) break;
    if (Clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return -1;
  // The reading stands in the lower third, above the help line.
  const int top = attributes.height * 62 / 100, bottom = attributes.height * 90 / 100;
  const auto start = Clock::now();
  PressKey(display, XK_2, true);
  PressKey(display, XK_Return, false);
  while (RedPixels(display, window, top, bottom) < 30) {
    if (Clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const bool kana = argc > 1 && std::strcmp(argv[1], "--kana") == 0;
  if (kana) {
    --argc;
    ++argv;
  }
  if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
    std::fprintf(stderr, "usage: %s [--kana] TITLE COLOUR -- COMMAND...\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  const long colour = std::strtol(argv[2], nullptr, 16);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);

  pid_t pid = -1;
  const auto start = Clock::now();
  if (posix_spawnp(&pid, argv[4], nullptr, nullptr, argv + 4, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[4]);
    return 1;
  }
  const auto deadline = start + std::chrono::seconds(30);
  Window window = 0;
  bool painted = false;
  while (!painted && Clock::now() < deadline) {
    if (window == 0) window = FindWindow(display, clientList, title);
    if (window != 0) painted = PixelAt(display, window, 5, 5) == colour;
    if (!painted) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double cpuMs = CpuMs(pid);
  const long hwm = StatusKiB(pid, "VmHWM");
  double kanaMs = 0, kanaCpuMs = 0;
  long kanaHwm = 0;
  if (painted && kana) {
    kanaMs = ShowKana(display, window);
    kanaCpuMs = CpuMs(pid);
    kanaHwm = StatusKiB(pid, "VmHWM");
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  XCloseDisplay(display);
  if (!painted) {
    std::fprintf(stderr, "no painted window \"%s\" within 30 s\n", title);
    return 1;
  }
  if (kana && kanaMs < 0) {
    std::fprintf(stderr, "no reading painted within 30 s of Ctrl+2 and Enter\n");
    return 1;
  }
  std::printf("ms=%.2f cpu_ms=%.2f hwm_kib=%ld", ms, cpuMs, hwm);
  if (kana) std::printf(" kana_ms=%.2f kana_cpu_ms=%.2f kana_hwm_kib=%ld", kanaMs, kanaCpuMs, kanaHwm);
  std::printf("\n");
  return 0;
}
