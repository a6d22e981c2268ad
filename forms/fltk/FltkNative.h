// Internal to the FLTK backend: how forms and controls map onto FLTK widgets.
// Never included by the program's own code, only by the backend and its tests.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>

#include <memory>

#include "forms/Classes.h"

class TControl;
class TForm;

// Links a control to its widget; lives inside the widget.
struct TNativeControl {
  Fl_Widget* Widget;
  TControl* Control;
};

// The window behind a form.
class FormWindow : public Fl_Double_Window {
 public:
  FormWindow(TForm& form, int w, int h);
  int handle(int event) override;
  TForm& Form() const { return form_; }

 private:
  TForm& form_;
};

struct TNativeForm {
  std::unique_ptr<FormWindow> Window;
  bool Shown = false;  // whether Show placed it once already
};

// Fonts and colours.
Fl_Font FltkFont(const TFont& font);
int FltkFontSize(const TFont& font);
Fl_Color FltkColor(TColor color);
// Selects the font for drawing and measuring, as fl_font does.
void SelectFont(const TFont& font);
// The selected font's ascent and descent as the font itself gives them: a line of
// text is ascent + descent high and its baseline lies ascent below its top.
int FontAscent();
int FontDescent();
// Makes the fonts that forms name available when the system lacks them.
void RegisterFormFonts();

// Centres a top-level window on the screen, its frame included. Before the window is
// shown its frame is unknown and the client area is centred; called again once it is
// shown, it waits (briefly) for the window manager's frame and centres that.
void CentreOnScreen(Fl_Window& window);

// The program's active window: the one holding the keyboard focus, or the modal
// box while one is open. It changes only between the program's own windows;
// losing the focus to another program leaves it as it is.
Fl_Window* ActiveWindow();
// Makes a window the active one; a form becoming active runs its OnActivate.
void ActivateWindow(Fl_Window* window);

// The character a key event types, as the form layer routes it: Enter, Esc and
// Backspace as their control codes, printable text as its first byte. Returns
// '\0' for keys that type nothing (arrows, Tab, Delete, shortcuts with Ctrl/Alt).
char TypedCharacter();

// A control's widget when it is a control of a form, else null.
TNativeControl* NativeOf(Fl_Widget* widget);
