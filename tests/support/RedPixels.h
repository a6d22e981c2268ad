// Counts the pixels of a captured X image that are close to red: how tests see
// whether a number or a reading is painted, whichever display connection captured it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace GuiTest {

// The image is taken from a 24-bit true-colour screen (0xRRGGBB pixels), as Xvfb gives.
inline int CountRedPixels(XImage& image) {
  int count = 0;
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      const unsigned long pixel = XGetPixel(&image, px, py);
      const int red = static_cast<int>((pixel >> 16) & 0xFF);
      const int green = static_cast<int>((pixel >> 8) & 0xFF);
      const int blue = static_cast<int>(pixel & 0xFF);
      if (red > 180 && green < 120 && blue < 120) ++count;
    }
  }
  return count;
}

}  // namespace GuiTest
