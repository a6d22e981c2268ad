// Internal to the FLTK backend: how forms and controls map onto FLTK widgets.
// Never included by the program's own code, only by the backend and its tests.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Widget.H>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/Backend.h"
#include "forms/Classes.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menus.h"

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

// What the current key event produces, as Native::TypedCharacter takes it, and the
// character it types (TypedCharacter of that).
unsigned char TypedCode();
char TypedKey();

// The control the widget stands behind, null when none.
TNativeControl* ControlOfWidget(Fl_Widget* widget);
// Puts the character in place of the selection of the edit the widget stands behind;
// false when it stands behind no edit.
bool InsertTyped(Fl_Widget* widget, char character);
// Where the window's labels that show text stand on the screen: the captions a hint
// must leave uncovered.
std::vector<TRect> CaptionsOnScreen(const Fl_Window& window);

// The widgets behind a form and a control, and the program's active window, for tests.
Fl_Window* NativeWindow(const TForm& form);
Fl_Widget* NativeWidget(const TControl& control);
// The keys as FLTK gives them (Fl::event_key), for the core's table of keys.
extern const TKeyCodes kFltkKeyCodes;
// The key of the current key event as the form layer names it, and the modifiers held.
TKey EventKey();
unsigned EventShift();

// Shows a popup menu of the lines (forms/Menus.h), drawn in the font, with its top-left
// corner at (x, y) of the window of the last event (as Fl_Menu_Item::popup places it),
// standing whole on the screen; runs until the user chooses or dismisses it and
// returns the chosen line's Id, -1 when dismissed. The keys pressed meanwhile go to
// the events' MenuKeyPressed first, and the menu does what it says.
int PopupMenuLines(std::span<const TMenuLine> lines, const TFont& font, int x, int y, TNativeFormEvents& events);
// While a popup menu is open, takes a key event as PopupMenuLines says (handled is
// then what the event handler returns); false when no menu is open.
bool HandleOpenMenuKey(Fl_Window* window, int& handled);
// The lines of the popup menu being shown, null while none is open; for tests.
const std::vector<TMenuLine>* OpenPopupMenu();
// Where the highlight stands in the open menu (as the keys moved it, or the pointer as
// last drawn); and the highlighted
// line of each menu open, the menu itself first, as far as one has one; for tests.
TMenuPlace OpenMenuPlace();
std::vector<const TMenuLine*> HighlightedMenuLines();
inline Fl_Window* ActiveWindow() { return static_cast<Fl_Window*>(const_cast<void*>(Native::ActiveWindow())); }

// Creates a control's widget in the window being built (between begin() and end()).
TNativeControl& CreateControlWidget(const TNativeControlSetup& setup, TNativeFormEvents& events);
