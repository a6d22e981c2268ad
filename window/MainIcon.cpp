// Draws the icon with 4 x 4 supersampling, so edges are smooth at every size. The
// drawing is constexpr: the window's own size is drawn by the compiler, and the
// program does not spend its start-up drawing a picture that never changes.
#include "window/MainIcon.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct Rect {
  double left, top, right, bottom;
  constexpr bool Contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Whether a point (in units of the icon's side, 0 to 1) lies in a rounded square.
constexpr bool InRoundedSquare(double x, double y, double inset, double radius) {
  const double lo = inset, hi = 1.0 - inset;
  if (x < lo || x >= hi || y < lo || y >= hi) return false;
  const double dx = x - std::clamp(x, lo + radius, hi - radius);
  const double dy = y - std::clamp(y, lo + radius, hi - radius);
  return dx * dx + dy * dy <= radius * radius;
}

// Draws the icon at size x size pixels into rgba (size * size * 4 bytes).
constexpr void Draw(int size, std::uint8_t* rgba) {
  // The three bars of the numeral, the middle one shortest, the lowest longest.
  const Rect bars[] = {
      {0.28, 0.24, 0.72, 0.33},
      {0.33, 0.46, 0.67, 0.55},
      {0.20, 0.68, 0.80, 0.77},
  };
  constexpr int kSamples = 4;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int inside = 0, white = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (px + (sx + 0.5) / kSamples) / size;
          const double y = (py + (sy + 0.5) / kSamples) / size;
          if (!InRoundedSquare(x, y, 0.03, 0.18)) continue;
          ++inside;
          for (const Rect& bar : bars) {
            if (bar.Contains(x, y)) {
              ++white;
              break;
            }
          }
        }
      }
      constexpr int kAll = kSamples * kSamples;
      // Red field (230, 0, 18) with white bars; alpha is the coverage of the square.
      const int red = inside == 0 ? 0 : (230 * (inside - white) + 255 * white) / inside;
      const int green = inside == 0 ? 0 : (255 * white) / inside;
      const int blue = inside == 0 ? 0 : (18 * (inside - white) + 255 * white) / inside;
      std::uint8_t* pixel = rgba + (static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4;
      pixel[0] = static_cast<std::uint8_t>(red);
      pixel[1] = static_cast<std::uint8_t>(green);
      pixel[2] = static_cast<std::uint8_t>(blue);
      pixel[3] = static_cast<std::uint8_t>(255 * inside / kAll);
    }
  }
}

template <int Size>
constexpr std::array<std::uint8_t, static_cast<size_t>(Size) * Size * 4> Drawn() {
  std::array<std::uint8_t, static_cast<size_t>(Size) * Size * 4> rgba{};
  Draw(Size, rgba.data());
  return rgba;
}

}  // namespace

TIcon DrawMainIcon(int size) {
  TIcon icon{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * static_cast<size_t>(size) * 4)};
  Draw(size, icon.Rgba.data());
  return icon;
}

const TIcon& MainIcon32() {
  static constexpr auto kRgba = Drawn<32>();
  static const TIcon icon{32, 32, std::vector<std::uint8_t>(kRgba.begin(), kRgba.end())};
  return icon;
}
