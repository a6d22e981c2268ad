// The screen's resolution as X clients read it.
#include <FL/Fl.H>
#include <FL/x.H>

#include <cmath>
#include <cstdlib>

#include "forms/Screen.h"

int ScreenPixelsPerInch() {
  static const int ppi = [] {
    fl_open_display();
    // The same resource the font renderer reads to size point-sized text.
    const char* value = XGetDefault(fl_display, "Xft", "dpi");
    if (value == nullptr) return 96;
    const double dpi = std::strtod(value, nullptr);
    return dpi >= 48.0 && dpi <= 960.0 ? static_cast<int>(std::lround(dpi)) : 96;
  }();
  return ppi;
}
