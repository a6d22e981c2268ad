// The screen's resolution as the system gives it to programs.
#include "forms/Screen.h"
#include "forms/win32/Win32Native.h"

int ScreenPixelsPerInch() {
  static const int ppi = [] {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return value >= 48 && value <= 960 ? value : 96;
  }();
  return ppi;
}
