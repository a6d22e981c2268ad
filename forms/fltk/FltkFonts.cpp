// Fonts and colours for the FLTK backend. Forms name Windows font families; where
// the system has no such family, a matching font file from Debian's fonts-wine is
// made available to this process only, and fontconfig substitutes a close sans
// font when neither is there.
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>
#include <fontconfig/fontconfig.h>
#include <freetype/tttables.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "forms/fltk/FltkNative.h"

// The Xft font of FLTK's current fl_font(); exported by the library, declared
// only for its own sources.
extern void* fl_xftfont;

namespace {

struct StandIn {
  const char* family;
  const char* file;
  // For a bitmap-only font (which fontconfig's default rules reject): the one
  // character height its pictures are drawn for; 0 for a scalable font.
  int bitmapHeight;
};

constexpr StandIn kStandIns[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf", 0},
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf", 0},
    {"Small Fonts", "/usr/share/wine/fonts/small_fonts.ttf", 9},
};

// A bitmap font cannot be drawn at other heights (on a scaled screen): the
// scalable family beside it stands in there.
constexpr const char* kScalableStandIn = "Tahoma";

const std::string& FamilyFor(const TFont& font) {
  static const std::string scalable = kScalableStandIn;
  for (const StandIn& standIn : kStandIns) {
    if (standIn.bitmapHeight != 0 && font.Name == standIn.family && font.Height != standIn.bitmapHeight) {
      return scalable;
    }
  }
  return font.Name;
}

bool HasFamily(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

void AcceptBitmapFamily(const char* family) {
  const std::string rule = std::string(
                               "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                               "<selectfont><acceptfont><pattern><patelt name=\"family\"><string>") +
                           family + "</string></patelt></pattern></acceptfont></selectfont></fontconfig>";
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse);
}

}  // namespace

void RegisterFormFonts() {
  static bool registered = false;
  if (registered || !FcInit()) return;
  registered = true;
  std::map<std::string, bool> present;
  for (const StandIn& standIn : kStandIns) {
    if (!present.contains(standIn.family)) present[standIn.family] = HasFamily(standIn.family);
    if (present[standIn.family]) continue;
    std::error_code error;
    if (!std::filesystem::is_regular_file(standIn.file, error)) continue;
    if (standIn.bitmapHeight != 0) AcceptBitmapFamily(standIn.family);
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(standIn.file));
  }
}

Fl_Font FltkFont(const TFont& font) {
  // FLTK keeps the name pointers it is given: the names live in a deque.
  static std::deque<std::string> names;
  static std::map<std::string, Fl_Font, std::less<>> indices;
  const std::string& family = FamilyFor(font);
  const auto it = indices.find(family);
  if (it != indices.end()) return it->second;
  const auto index = static_cast<Fl_Font>(FL_FREE_FONT + static_cast<int>(indices.size()));
  names.push_back(" " + family);  // leading blank: regular weight, upright
  Fl::set_font(index, names.back().c_str());
  indices.emplace(family, index);
  return index;
}

int FltkFontSize(const TFont& font) { return font.Height; }

Fl_Color FltkColor(TColor color) {
  return fl_rgb_color(static_cast<uchar>(RedOf(color)), static_cast<uchar>(GreenOf(color)),
                      static_cast<uchar>(BlueOf(color)));
}

void SelectFont(const TFont& font) {
  fl_open_display();
  fl_font(FltkFont(font), FltkFontSize(font));
}

namespace {

struct LineMetrics {
  int ascent, descent;
};

// The selected font's line metrics. Windows sizes a line of text by the font's
// usWinAscent and usWinDescent (the label heights of a form depend on it), while
// Xft reports the often smaller hhea values; so the OS/2 table is read where the
// font has one.
LineMetrics SelectedFontMetrics() {
  auto* font = static_cast<XftFont*>(fl_xftfont);
  if (font == nullptr) return {fl_height() - fl_descent(), fl_descent()};
  LineMetrics metrics{font->ascent, font->descent};
  if (FT_Face face = XftLockFace(font)) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && face->units_per_EM != 0 && face->size != nullptr) {
      const double pixelsPerUnit = static_cast<double>(face->size->metrics.y_ppem) / face->units_per_EM;
      metrics.ascent = static_cast<int>(std::lround(os2->usWinAscent * pixelsPerUnit));
      metrics.descent = static_cast<int>(std::lround(os2->usWinDescent * pixelsPerUnit));
    }
    XftUnlockFace(font);
  }
  return metrics;
}

}  // namespace

int FontAscent() { return SelectedFontMetrics().ascent; }

int FontDescent() { return SelectedFontMetrics().descent; }
