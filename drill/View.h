// What the main window shows of the drill, as a plain value: every text on screen with
// its font (the class of family its characters need, its height) and colour, and where
// it stands. Built from the session and the window as designed (TViewFrame), measuring
// text through the functions the frame gives: the window's canvas on screen, any
// deterministic function in a test. The window writes it to its controls, only what
// changed since the view before.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TDrillSession;

// The family a text is drawn in, decided by its characters: Latin (the window's own
// faces, which have ASCII and Latin-1: "¥1,000" too) or Japanese (kana, kanji, 円, the
// full-width digits, ○ and the other marks beyond Latin-1).
enum class TFontClass { Latin, Japanese };
TFontClass FontClassOf(std::string_view text);

// Colours as the form layer gives them (red in the lowest byte).
using TViewColor = std::uint32_t;
// A right verdict: a dark green that reads on the window's light grey.
inline constexpr TViewColor kRightColor = 0x008000;
// A wrong one: red, like the readings.
inline constexpr TViewColor kWrongColor = 0x0000FF;

// A font as the view asks for it: its class, its height at 96 pixels per inch (the
// window scales it), its colour. Which family a class is drawn in is the window's, by
// the place (TViewSlot): a place's own face for Latin.
struct TViewFont {
  TFontClass Class = TFontClass::Latin;
  int Height = 0;
  TViewColor Color = 0;
  bool operator==(const TViewFont&) const = default;
};

// The places text stands in, each with its face as designed.
enum class TViewSlot { FieldCaption, ListCaption, ReadingCaption, Reading, Help, Field, List };

// A caption, the reading or the help line: its text (lines split at '\n'), font, and its
// top-left corner in pixels of the client area. It is as wide as its widest line and
// as high as its lines, measured in its font.
struct TViewLabel {
  std::string Text = {};
  TViewFont Font;
  int Left = 0, Top = 0;
  bool operator==(const TViewLabel&) const = default;
};

// The number field: its font and place (its text is the session's, put there by the
// session's actions and changed by the user).
struct TViewField {
  TViewFont Font;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TViewField&) const = default;
};

// The list of maxima: its entries, the one selected, its font and place (its height
// is its own).
struct TViewList {
  std::vector<std::string> Entries;
  int Selected = -1;
  TViewFont Font;
  int Left = 0, Top = 0, Width = 0;
  bool operator==(const TViewList&) const = default;
};

struct TDrillView {
  std::string Caption;  // the window's
  std::string Hint;     // over the whole window
  TViewLabel FieldCaption, ListCaption, ReadingCaption;
  // The reading on show, or its lines; the say-it drill's number.
  TViewLabel Reading;
  // The help line, or a verdict.
  TViewLabel Help;
  TViewField Field;
  TViewList List;
  bool operator==(const TDrillView&) const = default;
};

// A text of the window as designed at 96 pixels per inch: its place, its box's height,
// its text and its font's height and colour.
struct TDesignedText {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string_view Text = {};
  int FontHeight = 0;
  TViewColor Color = 0;
};

// The window the view is built for: its size in pixels, its texts as designed, how it
// scales a designed size, and how text measures in it.
struct TViewFrame {
  int ClientWidth = 0, ClientHeight = 0;
  int OuterWidth = 0;  // frame included, once on screen
  std::string_view Caption, Hint;
  TDesignedText FieldCaption, ListCaption, ReadingCaption, Reading, Help, Field, List;
  // A designed size (at 96 pixels per inch) in pixels.
  std::function<int(int)> Scale;
  // The width in pixels of one line of text in the place's font, and a line's height.
  std::function<int(TViewSlot, const TViewFont&, std::string_view)> TextWidth;
  std::function<int(TViewSlot, const TViewFont&)> LineHeight;
};

// The view of the session's state in the frame. `last`, the view shown before (null at
// first), keeps the place of a reading gone.
TDrillView BuildView(const TDrillSession& session, const TViewFrame& frame, const TDrillView* last = nullptr);

// The text broken at blanks into lines no wider than `room` as `width` measures a line; a
// word wider than the line (kana are written without blanks) is broken between its
// characters, never before a small kana, a long-vowel mark or a closing mark.
std::string WrappedText(std::string_view text, int room, const std::function<int(std::string_view)>& width);
