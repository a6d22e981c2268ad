// Fonts and colours for the FLTK backend. Where the system has no family a form
// names, the font file the program's settings give for it is made available to
// this process only, and fontconfig substitutes a close sans font when neither is
// there.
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

#include "forms/Settings.h"
#include "forms/fltk/FltkNative.h"

// The Xft font of FLTK's current fl_font(); exported by the library, declared
// only for its own sources.
extern void* fl_xftfont;

namespace {

bool HasFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

void AcceptBitmapFamily(std::string_view family) {
  const std::string rule = std::string(
                               "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                               "<selectfont><acceptfont><pattern><patelt name=\"family\"><string>") +
                           std::string(family) + "</string></patelt></pattern></acceptfont></selectfont></fontconfig>";
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse);
}

}  // namespace

void RegisterFormFonts(const TFormSettings& settings) {
  if (!FcInit()) return;
  // Whether each family is there, the system's or registered by an earlier call.
  static std::map<std::string, bool> present;
  for (const TFontFile& file : settings.FontFiles) {
    const std::string family(file.Family);
    if (!present.contains(family)) present[family] = HasFamily(family);
    if (present[family]) continue;
    const std::string path(file.Path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    // fontconfig's default rules reject bitmap-only fonts: this one is wanted.
    if (FindBitmapFamily(family) != nullptr) AcceptBitmapFamily(family);
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()));
    present[family] = true;
  }
}

bool Native::HasFontFamily(std::string_view family) { return HasFamily(std::string(family)); }

bool Native::LacksHeight(const TFont& font) {
  // A bitmap family's files here hold pictures for the one height the settings give.
  const TBitmapFamily* bitmap = FindBitmapFamily(font.Name);
  return bitmap != nullptr && font.Height != bitmap->Height;
}

Fl_Font FltkFont(const TFont& font) {
  // FLTK keeps the name pointers it is given: the names live in a deque.
  static std::deque<std::string> names;
  static std::map<std::string, Fl_Font, std::less<>> indices;
  const auto it = indices.find(font.Name);
  if (it != indices.end()) return it->second;
  const auto index = static_cast<Fl_Font>(FL_FREE_FONT + static_cast<int>(indices.size()));
  names.push_back(" " + font.Name);  // leading blank: regular weight, upright
  Fl::set_font(index, names.back().c_str());
  indices.emplace(font.Name, index);
  return index;
}

Fl_Color FltkColor(TColor color) {
  return fl_rgb_color(static_cast<uchar>(RedOf(color)), static_cast<uchar>(GreenOf(color)),
                      static_cast<uchar>(BlueOf(color)));
}

void SelectFont(const TFont& font) {
  fl_open_display();
  fl_font(FltkFont(font), font.Height);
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

int Native::TextWidth(const TFont& font, std::string_view text) {
  SelectFont(font);
  return static_cast<int>(fl_width(text.data(), static_cast<int>(text.size())));
}

int Native::TextHeight(const TFont& font) {
  SelectFont(font);
  return FontAscent() + FontDescent();
}
