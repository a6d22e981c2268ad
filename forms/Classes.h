// Basic types of the form layer: objects, colours, fonts and event signatures.
// Nothing here knows about any toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Root of everything that can be the sender of an event.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A colour as 0x00BBGGRR, the way form definitions store it (16316664 is 248,248,248).
using TColor = std::uint32_t;

constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWindowText = clBlack;

// A font as a form definition names it: a family the program chooses (the layer
// names none). Height is the character height in pixels at the design resolution
// (the em height, without internal leading).
struct TFont {
  std::string Name;
  int Height = 0;
  TColor Color = clWindowText;
  bool Underline = false;
  bool operator==(const TFont&) const = default;
};

// A picture in 32-bit colour: rows from the top, four bytes a pixel (red, green,
// blue, alpha).
struct TIcon {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;
};

// Modifier keys held with a key, as a set of flags. Meta is the Super (Windows)
// key where a toolkit reports it held: it makes no shortcut, but what it is held
// with types nothing.
enum TShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssMeta = 8 };

// A key as the form layer's keyboard rules tell keys apart (not the character it
// types): a letter by its upper-case character, a digit by itself ('A'-'Z', '0'-'9',
// see KeyOfCharacter), the function keys and the keys with a rule of their own by
// name, Other for the rest.
enum class TKey : int {
  Other = 0,
  F1 = 0x100,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Menu,  // the context-menu key
  Tab,
  Enter,
  Escape,
  Space,
  Left,
  Up,
  Right,
  Down,
};

// Every key the rules name (all but letters, digits and Other), in the order a
// backend's table of its own codes for them follows (TKeyCodes).
inline constexpr std::array kNamedKeys = {
    TKey::F1,    TKey::F2,     TKey::F3,    TKey::F4,   TKey::F5,  TKey::F6,    TKey::F7,
    TKey::F8,    TKey::F9,     TKey::F10,   TKey::F11,  TKey::F12, TKey::Menu,  TKey::Tab,
    TKey::Enter, TKey::Escape, TKey::Space, TKey::Left, TKey::Up,  TKey::Right, TKey::Down,
};

// A toolkit's codes for the keys: where its letters (a to z, in one case) and its
// digits (0 to 9) start, and its code of each named key in kNamedKeys' order.
struct TKeyCodes {
  int FirstLetter;
  int FirstDigit;
  std::array<int, kNamedKeys.size()> Named;
};

// The key of a letter (either case) or digit; Other for any other character.
constexpr TKey KeyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<TKey>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<TKey>(c);
  return TKey::Other;
}

// The key a toolkit's code stands for, by the toolkit's table; Other for a code the
// rules do not name.
constexpr TKey KeyOfCode(int code, const TKeyCodes& codes) {
  if (code >= codes.FirstLetter && code < codes.FirstLetter + 26)
    return static_cast<TKey>('A' + code - codes.FirstLetter);
  if (code >= codes.FirstDigit && code < codes.FirstDigit + 10) return static_cast<TKey>('0' + code - codes.FirstDigit);
  for (size_t i = 0; i < kNamedKeys.size(); ++i) {
    if (codes.Named[i] == code) return kNamedKeys[i];
  }
  return TKey::Other;
}

// The function key Fn for n from 1 to 12; Other for any other n.
constexpr TKey FunctionKey(int n) {
  return n >= 1 && n <= 12 ? static_cast<TKey>(static_cast<int>(TKey::F1) + n - 1) : TKey::Other;
}
// n of the function key Fn, 0 for any other key.
constexpr int FunctionKeyNumber(TKey key) {
  const int n = static_cast<int>(key) - static_cast<int>(TKey::F1) + 1;
  return n >= 1 && n <= 12 ? n : 0;
}

// A key that runs a menu item without opening the menu: a letter or digit (given by
// its character, either case) or a function key, Other for none; Shift the
// TShiftState flags held with it. ShortCutOf (forms/Menus.h) says which keys make one.
struct TShortCut {
  TKey Key = TKey::Other;
  unsigned Shift = 0;

  constexpr TShortCut() = default;
  constexpr TShortCut(char key, unsigned shift) : Key(KeyOfCharacter(key)), Shift(shift) {}
  constexpr TShortCut(TKey key, unsigned shift = 0) : Key(key), Shift(shift) {}
  friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// Event handlers. A key-press handler gets the typed character by reference;
// writing '\0' into it discards the keystroke.
using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
