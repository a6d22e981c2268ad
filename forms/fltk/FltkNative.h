// Internal to the FLTK backend: how forms and controls map onto FLTK widgets.
// Never included by the program's own code, only by the backend and its tests.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Widget.H>

#include <memory>
#include <string>
#include <vector>

#include "forms/Backend.h"
#include "forms/Classes.h"
#include "forms/Controls.h"
#include "forms/Form.h"

// The window behind a form.
class FormWindow : public Fl_Double_Window {
 public:
  FormWindow(TNativeFormEvents& events, int w, int h);
  int handle(int event) override;
  // The font its hints are shown in: the form's.
  const TFont& HintFont() const { return hintFont_; }
  void SetHintFont(const TFont& font) { hintFont_ = font; }
  TNativeFormEvents& Events() { return events_; }

 private:
  TNativeFormEvents& events_;
  TFont hintFont_;
};

// Hints: shown one line high in the form's font, the text framed by this margin.
constexpr int kHintMargin = 3;
// Makes FLTK show tool-tips as form hints from now on.
void UseFormHints();
// The hint window while it is on screen, else null.
Fl_Window* ShownHint();

// Fonts and colours.
Fl_Font FltkFont(const TFont& font);
Fl_Color FltkColor(TColor color);
// Selects the font for drawing and measuring, as fl_font does.
void SelectFont(const TFont& font);
// The selected font's ascent and descent as the font itself gives them: a line of
// text is ascent + descent high and its baseline lies ascent below its top.
int FontAscent();
int FontDescent();
// Makes the font files the settings name available when the system lacks their families.
void RegisterFormFonts(const TFormSettings& settings);

// Centres a top-level window on the screen, its frame included. Before the window is
// shown its frame is unknown and the client area is centred; called again once it is
// shown, it waits (briefly) for the window manager's frame and centres that.
void CentreOnScreen(Fl_Window& window);

// The character a key event types (Native::TypedCharacter of the key's code).
char TypedKey();

// Whether the widget stands behind a control of a form.
bool IsControl(const Fl_Widget* widget);

// The widgets behind a form and a control, and the program's active window, for tests.
Fl_Window* NativeWindow(const TForm& form);
Fl_Widget* NativeWidget(const TControl& control);
// One line of a popup menu as the backend draws it (forms/fltk/FltkMenu.cpp): a
// column for the marks, the caption, and the shortcuts in a column of their own.
struct MenuLine {
  enum class TMark { Blank, Radio, Check };  // a command's none, a radio item's circle, a check item's box
  std::string Caption;
  std::string ShortCut;  // as ShortCutToText writes it; empty for none
  TMark Mark = TMark::Blank;
  bool Checked = false;    // the circle's dot, the box's tick
  bool Enabled = true;     // disabled lines are greyed and cannot be chosen
  bool LineBelow = false;  // a separator line follows
};
// Shows a popup menu of the lines, drawn in the font, with its top-left corner at
// (x, y) of the window of the last event (as Fl_Menu_Item::popup places it); runs
// until the user chooses or dismisses it and returns the chosen line's index, -1
// when dismissed.
int PopupMenuLines(std::vector<MenuLine> lines, const TFont& font, int x, int y);
// The lines of the popup menu being shown, null while none is open; for tests.
const std::vector<MenuLine>* OpenPopupMenu();
inline Fl_Window* ActiveWindow() { return static_cast<Fl_Window*>(const_cast<void*>(Native::ActiveWindow())); }

// Creates a control's widget in the window being built (between begin() and end()).
TNativeControl& CreateControlWidget(const TNativeControlSetup& setup, TNativeFormEvents& events);
