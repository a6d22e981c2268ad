// Internal to the Win32 backend: how forms and controls map onto windows.
// Never included by the program's own code, only by the backend.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <vector>

#include "forms/Classes.h"

class TControl;
class TForm;

enum class TNativeKind { Label, Edit, ComboBox };

// Links a control to its child window.
struct TNativeControl {
  HWND Handle = nullptr;
  TControl* Control = nullptr;
  TNativeKind Kind = TNativeKind::Label;
  // A combo box's window is as tall as the closed box plus its dropped list; this
  // is the list's part, kept when the control is moved or resized.
  int ListHeight = 0;
  // The control's own window procedure, where the backend has put one in front of it.
  WNDPROC BaseProc = nullptr;
};

// The top-level window behind a form; GWLP_USERDATA points at the form.
struct TNativeForm {
  HWND Handle = nullptr;
  HBRUSH Brush = nullptr;     // the form's colour, for its background and labels
  HICON Icon = nullptr;       // from the definition's picture
  HWND Tooltip = nullptr;     // shows the hints
  HWND LastFocus = nullptr;   // the focused control when the form was last deactivated
  bool Shown = false;         // whether Show placed it once already
};

// A font as forms name it: created once per name, height and style, kept to exit.
HFONT FormFont(const TFont& font);
// The platform's colour value of a TColor (both are 0x00BBGGRR).
inline COLORREF NativeColor(TColor color) { return static_cast<COLORREF>(color); }

// A window's whole text (a form's caption, a field's text).
std::string WindowText(HWND window);
// Moves a top-level window, frame included, to the middle of the screen.
void CentreOnScreen(HWND window);

// The control behind a child window, or null for windows that are not controls.
TNativeControl* NativeOf(HWND window);
// The form behind a top-level window, or null.
TForm* FormOf(HWND window);

// The program's active window: the form or message box that was last activated.
// It changes only between the program's own windows; losing the activation to
// another program leaves it as it is.
HWND ActiveWindow();
// Records a window as the active one; a form becoming active runs its OnActivate.
void ActivateWindow(HWND window);

// What the message loop does before dispatching a message: runs typed characters
// through the form's key preview and the control's handler, and moves the focus
// on Tab. Returns true when the message was consumed and must not be dispatched.
bool PreTranslateFormMessage(MSG& message);
