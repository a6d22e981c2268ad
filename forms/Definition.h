// A form's stored definition: its properties and one row per control, as plain data.
// It describes a window; it creates nothing by itself (TForm does).
#pragma once

#include <span>
#include <string_view>

#include "forms/Classes.h"

enum class TControlClass { Label, Edit, ComboBox };

enum class TBorderStyle { Sizeable, Single };  // Single: fixed size, cannot be resized
enum class TPosition { Designed, ScreenCenter };

// Title-bar buttons, as a set of flags.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

struct TControlDef {
  std::string_view Name;
  TControlClass Class;
  int Left, Top, Width, Height;
  std::string_view Text;  // a label's caption or an edit's text
  TFont Font;
  // Edit: whether focusing the field selects its whole text.
  bool AutoSelect = true;
  // Combo box: its entries and the one selected at start (-1 for none).
  std::span<const std::string_view> Items = {};
  int ItemIndex = -1;
  int ItemHeight = 0;
  // Focusable controls take part in the tab order; labels never do.
  int TabOrder = -1;
  // Name of the form's handler for typed characters, empty for none.
  std::string_view OnKeyPress = {};
};

struct TFormDef {
  std::string_view Name;
  std::string_view Caption;
  int ClientWidth, ClientHeight;
  TBorderStyle BorderStyle = TBorderStyle::Sizeable;
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = TPosition::Designed;
  int Left = 0, Top = 0;  // used only when Position is Designed
  TColor Color;
  TFont Font;
  bool Ctl3D = true;  // off: edits and lists get flat, single-line borders
  bool KeyPreview = false;
  bool ShowHint = false;
  std::string_view Hint;
  int PixelsPerInch = 96;       // the resolution the positions and sizes were designed at
  int TextHeight = 13;          // height of the form font's text at that resolution
  const TIcon* Icon = nullptr;  // the window's icon, none when null
  // Names of the form's handlers, empty for none.
  std::string_view OnCreate, OnActivate, OnKeyPress;
  std::span<const TControlDef> Controls;
};
