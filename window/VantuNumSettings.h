// The program's font policy, given to the form layer at start-up: the window names
// Windows fonts (Tahoma, and the bitmap Small Fonts for the help line); on Linux
// they come from Debian's fonts-wine, and where Small Fonts has no pictures at the
// height asked for (a scaled screen) Tahoma stands in for it. Readings in hiragana
// and kanji are drawn in a Japanese font, chosen when the first is shown; so is any
// other text holding more than ASCII (a price's 円 in the help), which Tahoma lacks.
#pragma once

#include <string>
#include <string_view>

#include "forms/Screen.h"
#include "forms/Settings.h"

// The family the readings in hiragana and kanji are drawn in: the first of the
// candidates the system has, else the last. On Linux that is IPAGothic (Debian's
// fonts-ipafont-gothic: all kana and the JIS kanji, a sans face like Tahoma); on
// Windows the system's Japanese interface fonts come first, IPAGothic last (the
// tests' Wine prefixes carry it). Looked up on the first call only, so no Japanese
// font is touched before Japanese text is shown.
inline const std::string& JapaneseFontFamily() {
#ifdef _WIN32
  static constexpr std::string_view kCandidates[] = {"Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "IPAGothic"};
#else
  static constexpr std::string_view kCandidates[] = {"IPAGothic"};
#endif
  static const std::string family(FirstInstalledFamily(kCandidates));
  return family;
}

// The family of the lines that put words and kana together (the other accepted readings,
// the verdicts, a price in the help): a face whose Latin letters are proportional, so
// "Also right:" reads as the same text as the kana beside it rather than as typewriter
// letters. On Linux IPAPGothic (the same package); on Windows the interface fonts are
// so already (Wine finds IPAPGothic among the system's fonts).
inline const std::string& JapaneseTextFontFamily() {
#ifdef _WIN32
  static constexpr std::string_view kCandidates[] = {"Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "IPAPGothic",
                                                     "IPAGothic"};
#else
  static constexpr std::string_view kCandidates[] = {"IPAPGothic", "IPAGothic"};
#endif
  static const std::string family(FirstInstalledFamily(kCandidates));
  return family;
}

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
      .BeyondAsciiFamily = JapaneseTextFontFamily,
  };
  return settings;
}
