// What the program tells the form layer about the fonts it names: where their
// files lie, which families are bitmaps drawn at one height only, what stands in
// for them at other heights, and the message box's font. Policy of the program,
// given to TApplication::Initialize; the layer itself names no font.
#pragma once

#include <span>
#include <string_view>

#include "forms/Classes.h"

// A font file to make available to this process when the system lacks its family
// (used where fonts are looked up by family in files, as on Linux).
struct TFontFile {
  std::string_view Family;
  std::string_view Path;
};

// A bitmap family: its pictures are drawn for one character height only.
struct TBitmapFamily {
  std::string_view Family;
  int Height;
};

struct TFormSettings {
  std::span<const TFontFile> FontFiles;
  std::span<const TBitmapFamily> BitmapFamilies;
  // The scalable family drawn in place of a bitmap family where the system has no
  // pictures of it at the height asked for (a scaled screen); none when empty.
  std::string_view ScalableStandIn;
  // The message box's text, at 96 pixels per inch (scaled to the screen).
  TFont MessageFont;
  // The family a text holding characters beyond ASCII is drawn in, as the fonts the
  // forms name may lack them (see TextFont); asked for only when such a text is
  // drawn, so that its font is not loaded before. None when null.
  const std::string& (*BeyondAsciiFamily)() = nullptr;
};

// The settings given at Initialize (empty before); they must live as long as the program.
const TFormSettings& FormSettings();
// Whether the settings name the family as a bitmap family.
const TBitmapFamily* FindBitmapFamily(std::string_view family);
// The font as it is drawn: the scalable stand-in where the settings say the font is
// a bitmap family and the system has no pictures of it at its height; else itself.
TFont DrawnFont(TFont font);
// The font (as drawn) a piece of text is drawn and measured in: in the settings'
// BeyondAsciiFamily when the text holds a character beyond ASCII; else the font.
TFont TextFont(TFont font, std::string_view text);
