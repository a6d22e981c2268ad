// The program's font policy, given to the form layer at start-up: the window names
// Windows fonts (Tahoma, and the bitmap Small Fonts for the help line); on Linux
// they come from Debian's fonts-wine, and where Small Fonts has no pictures at the
// height asked for (a scaled screen) Tahoma stands in for it.
#pragma once

#include "forms/Settings.h"

inline const TFormSettings& VantuNumSettings() {
  static constexpr TFontFile kFiles[] = {
      {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
      {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf"},
      {"Small Fonts", "/usr/share/wine/fonts/small_fonts.ttf"},
  };
  static constexpr TBitmapFamily kBitmaps[] = {{"Small Fonts", 9}};
  static const TFormSettings settings{
      .FontFiles = kFiles,
      .BitmapFamilies = kBitmaps,
      .ScalableStandIn = "Tahoma",
      .MessageFont = TFont{"Tahoma", 11, clWindowText, false},
  };
  return settings;
}
