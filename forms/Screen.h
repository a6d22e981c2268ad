// The screen the forms are shown on: its resolution, scaling of designed sizes, and
// the font families the system has.
#pragma once

#include <span>
#include <string_view>

#include "forms/Classes.h"

// Pixels per inch of the screen, as the system gives it to programs (on X, the
// resource Xft.dpi when it is set, else 96).
int ScreenPixelsPerInch();

// The first of the families that the system has a font of; the last one named when
// it has none of them (the system then draws a stand-in of its choice), empty for an
// empty list. Asks the system about the candidates in order, as far as the first found.
std::string_view FirstInstalledFamily(std::span<const std::string_view> candidates);

// value * numerator / denominator, rounded to the nearest whole number (halves
// away from zero), as form sizes are scaled from their design resolution.
constexpr int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Scales sizes and fonts designed at one resolution to another, as a form designed
// at 96 pixels per inch is laid out on the screen.
struct TDesignScale {
  int Screen;
  int Design;
  int operator()(int value) const { return MulDivRounded(value, Screen, Design); }
  TFont operator()(TFont font) const {
    font.Height = (*this)(font.Height);
    return font;
  }
};
