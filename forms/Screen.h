// The screen the forms are shown on: its resolution, and scaling of designed sizes.
#pragma once

// Pixels per inch of the screen: the X resource Xft.dpi when it is set, else 96.
int ScreenPixelsPerInch();

// value * numerator / denominator, rounded to the nearest whole number (halves
// away from zero), as form sizes are scaled from their design resolution.
constexpr int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
