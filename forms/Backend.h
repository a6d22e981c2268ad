// The seam between the form layer's portable core and the toolkit behind it.
//
// The core (TApplication, TForm, TControl and its kinds, TCanvas, ShowMessage)
// holds every rule the forms follow. A backend, one per build (forms/fltk/ over
// FLTK, forms/win32/ over Win32), supplies only what its toolkit does natively:
// the classes and functions of the first part below. It reports what the user does
// through the second part, which the core implements.
//
// A new native ability (a control's font changed at run time, enabling, a popup
// menu) is one more virtual or function here and one override in each backend;
// the rules around it go into the core. Text crosses the seam as the program holds
// it; a backend converts at its own edge where its toolkit wants another encoding.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Classes.h"
#include "forms/Definition.h"
#include "runtime/SysUtils.h"  // TextLines, which backends draw labels by

struct TFormSettings;
struct TMenuLine;
struct TMenuPlace;
enum class TMenuKey;

// A rectangle in pixels: a control's in its form's client area, a form's on the screen.
struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where a window of the size stands centred in the area (the screen): its left and
// top, halves rounded towards the area's top left.
constexpr TRect CentredIn(const TRect& area, int width, int height) {
  return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2, width, height};
}

// Where a form's hint, width x height, stands for the pointer at (pointerX, pointerY)
// on the screen whose area is given, at its resolution (ppi; the offsets, designed at
// 96, are scaled to it): its top 20 below the pointer, under the pointer's picture,
// its left at the pointer; moved left as far as the screen's right edge asks, and cut
// to the screen's width when wider. It covers none of the captions (the form's labels
// that show text, on the screen): covering one, it moves down to 2 below it, and on
// past any other it then covers. Where that runs off the screen's foot, it stands 4
// above the pointer instead, moved up past captions likewise. Where neither fits, it
// stands on the screen, over what it must.
TRect PlaceHint(const TRect& screen, int pointerX, int pointerY, int width, int height, std::span<const TRect> captions,
                int ppi);


// ---- What a backend supplies ----

// The toolkit's window behind one control.
class TNativeControl {
 public:
  virtual ~TNativeControl() = default;

  // Place and size in the form's client area.
  virtual TRect Bounds() const = 0;
  virtual void SetBounds(const TRect& bounds) = 0;
  // A label's caption or an edit's text. SetText shows the new text (an edit's
  // caret goes to its end, nothing selected).
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // A label: whether each line of its text (TextLines) is drawn centred in its width,
  // rather than from its left edge.
  virtual void SetCentred(bool /*centred*/) {}
  // An edit: selects its text from byte `from` to byte `to` of its UTF-8 (the caret at
  // `to`; nothing selected when they are equal). The selection stays when the field
  // is focused again, until the user types or clicks in it.
  virtual void SetSelection(size_t /*from*/, size_t /*to*/) {}
  // A list's selected entry, -1 for none; SetItemIndex gets -1 or a valid index.
  virtual int ItemIndex() const { return -1; }
  virtual void SetItemIndex(int /*index*/) {}
  // A list's entries, replaced whole; none is selected after.
  virtual void SetItems(std::span<const std::string> /*items*/) {}
  // Whether it can take the keyboard focus now (labels never can).
  virtual bool CanFocus() const = 0;
  virtual bool Focused() const = 0;
  virtual void SetFocus() = 0;
  // The text shown when the pointer rests on the control, once the form shows hints.
  virtual void SetHint(std::string_view hint) = 0;
  // Draws the control's text in another font from now on (as drawn: scaled, stand-ins applied).
  virtual void SetFont(const TFont& font) = 0;
};

// What a control is created with: its definition row as the screen needs it.
struct TNativeControlSetup {
  TControlClass Class;
  TRect Bounds;
  TFont Font;                               // as drawn: scaled, stand-ins applied
  TColor FormColor;                         // what a label is drawn on
  bool Flat;                                // edits and lists: a one-pixel frame (the form's 3-D look off)
  bool AutoSelect;                          // edit: whether focusing it selects its whole text
  std::span<const std::string_view> Items;  // list: its entries
  int ItemHeight;                           // list: an entry's height, 0 for the toolkit's
};

// A box of text laid out by the core (forms/Dialogs.h): each piece of text at its
// place in the client area, in its font (as drawn: scaled, stand-ins applied), and
// one OK button.
struct TTextBoxPiece {
  std::string Text;
  TRect Bounds;
  TFont Font;
};
struct TTextBoxLayout {
  int ClientWidth = 0, ClientHeight = 0;
  TColor Color = clWhite;  // the box's background
  std::vector<TTextBoxPiece> Texts;
  TRect Button;
  TFont ButtonFont;
};

// A key event as a toolkit delivers it, in the core's terms: the key the form's rules
// name (TKey::Other for the rest, and where the toolkit reports only the character),
// the TShiftState flags held, and what the key produces, as TypedCharacter takes it
// (Enter '\r', Esc 0x1B, Backspace '\b', Tab '\t', text its first byte; 0 where it
// produces nothing, or where the toolkit reports only the key).
struct TKeyEvent {
  TKey Key = TKey::Other;
  unsigned Shift = 0;
  unsigned char Code = 0;
};

// What becomes of a key event; the backend carries it out, and nothing else routes it.
enum class TKeyAction {
  PassOn,     // not the form's: the toolkit handles it as its own (editing keys, arrows)
  ShortCut,   // the form's rules took it (a shortcut ran, the menu opened, the focus moved)
  Typed,      // a typed character the handlers let through unchanged: it goes in as typed
  Swallowed,  // a typed character a handler discarded: nobody else sees the key
  Replaced,   // a typed character a handler replaced: Character goes in instead
};
struct TKeyDecision {
  TKeyAction Action = TKeyAction::PassOn;
  char Character = '\0';  // Typed, Replaced: the character that goes in
  friend bool operator==(const TKeyDecision&, const TKeyDecision&) = default;
};

// Identifies one of the program's top-level windows (a form's or a message box's)
// by the backend's own object for it: compared, never followed, by the core.
using TWindowId = const void*;

// The toolkit's top-level window behind one form.
class TNativeForm {
 public:
  virtual ~TNativeForm() = default;

  virtual TWindowId Id() const = 0;
  // Creates a control in the window, last in its stacking order; the window owns it.
  virtual TNativeControl& AddControl(const TNativeControlSetup& setup) = 0;
  // Called once every control exists, with the focusable ones in tab order.
  virtual void ControlsCreated(std::span<TNativeControl* const> tabOrder) = 0;
  // Turns hints on: the text, in the font, shows when the pointer rests on the window.
  virtual void SetHint(std::string_view hint, const TFont& font) = 0;

  virtual std::string Caption() const = 0;
  // Sets the window's caption (UTF-8).
  virtual void SetCaption(std::string_view caption) = 0;
  // The size inside the frame (Left and Top are 0).
  virtual TRect ClientBounds() const = 0;
  // The outer frame on the screen, once the window is shown (the client area before).
  virtual TRect OuterBounds() const = 0;

  // Shows the window; centred on the screen, frame included, when asked.
  virtual void Show(bool centre) = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // Puts the just-shown main window in front of other programs' windows.
  virtual void BringToFront() = 0;
  // Makes the window the system's active one again (after a message box).
  virtual void Activate() = 0;

  // Shows a popup menu of the lines (forms/Menus.h: each one's caption, shortcut, check
  // or radio mark, greyed when disabled, a separator line below where the line says,
  // a sub-menu of its own lines) with its top-left corner at (x, y) of the client area,
  // standing whole on the screen, sub-menus too; runs until the user chooses or
  // dismisses it, and returns the chosen line's Id, -1 when dismissed. Every key
  // pressed meanwhile goes to MenuKeyPressed of the form's events first, and the menu
  // does what that says. Other windows take no input meanwhile.
  virtual int PopupMenu(std::span<const TMenuLine> lines, int x, int y) = 0;
};

// What the core is told about one form's window; TForm implements it.
class TNativeFormEvents {
 public:
  // A key event in the window, whatever has the focus (the control with it, null for
  // none): the form's keyboard rules (forms/Menus.h: a shortcut runs, the context-menu
  // keys open the menu, Tab moves the focus) and then its handlers of typed characters
  // decide what becomes of it, once. A toolkit that reports a key and the character it
  // types apart (Win32: WM_KEYDOWN, then WM_CHAR) gives each half as it comes.
  virtual TKeyDecision KeyEvent(TNativeControl* control, const TKeyEvent& event) = 0;
  // The close button, the window menu or the window manager asks to close the window.
  virtual void CloseRequested() = 0;
  // The user asks for the window's context menu: a right-click at (x, y) of the client area
  // (anywhere: on the form, on a label, on the list; the edit field may keep the platform's
  // own editing menu on right-click), or a request the system makes from the keyboard, where
  // byKeyboard is true and x, y are ignored.
  virtual void ContextMenuRequested(int x, int y, bool byKeyboard) = 0;
  // The user picked another entry of a list (not the program setting it).
  virtual void SelectionChanged(TNativeControl* control) = 0;
  // An edit's text changed (a backend may report the program's own changes too: the
  // core tells them apart).
  virtual void TextChanged(TNativeControl* control) = 0;

  // A key pressed while the window's popup menu is open, the highlight at the place
  // given: what the menu does with it (MenuKeyOf), Close when a shortcut took it.
  virtual TMenuKey MenuKeyPressed(TKey key, unsigned shift, TMenuPlace place) = 0;

 protected:
  ~TNativeFormEvents() = default;
};

namespace Native {

// The program's name, the default title of message boxes and the window class.
std::string ProgramName();
// Prepares the toolkit (display, the fonts the settings name, hints); title names
// the program's windows to the desktop. Finalize undoes what it hooked into the toolkit.
void Initialize(const TFormSettings& settings, const std::string& title);
void Finalize();

// The screen's pixels per inch as the system gives it to programs; 0 when unknown.
// Named apart from the core's ScreenPixelsPerInch (forms/Screen.h), which falls back
// to 96 and is the one every measure scales by: inside this namespace an unqualified
// call would otherwise find this one.
int SystemPixelsPerInch();

// Creates a form's window, hidden, at the client size given (already scaled).
std::unique_ptr<TNativeForm> CreateForm(const TFormDef& def, int clientWidth, int clientHeight,
                                        TNativeFormEvents& events);

// Text measured in a font: the width of one line, and the height of a line.
int TextWidth(const TFont& font, std::string_view text);
int TextHeight(const TFont& font);
// Whether the system has a font of this family (see FirstInstalledFamily).
bool HasFontFamily(std::string_view family);
// Whether the font (a bitmap family) has no pictures at its height on this system.
bool LacksHeight(const TFont& font);

// Shows a modal box with the text and one OK button, centred on the screen, over
// the owner (null for none), and returns when it is closed. Other windows take no
// input meanwhile. font is the text's where the backend draws the box itself.
void ShowMessageBox(std::string_view title, std::string_view text, const TFont& font, TNativeForm* owner);

// Shows a modal box of the laid-out text with one OK button, its client area as the
// layout says, titled title, centred on the screen, over the owner (null for none);
// returns when the OK button, Enter or Esc closes it. Other windows take no input
// meanwhile; the box is the program's active window while it is open.
void ShowTextBox(std::string_view title, const TTextBoxLayout& layout, TNativeForm* owner);

// Processes messages until terminated holds (or the system's loop ends).
void RunLoop(const bool& terminated);
// Processes pending messages, waiting at most the given time for one. Returns
// false once the loop was asked to end (QuitLoop).
bool ProcessMessages(double maxWaitSeconds);
// Asks a running RunLoop, and any modal loop inside it, to end.
void QuitLoop();

// ---- What the core does for a backend ----

// The character a key types, as forms route it: Enter, Esc and Backspace as their
// control codes, printable text as its byte; '\0' for everything else (Tab, Delete,
// other control codes). code is what the key produces (Enter '\r', Esc 0x1B, Backspace
// '\b', Tab '\t', text its first byte), shift the TShiftState flags held. Held with
// Ctrl, Alt or Meta a key is a shortcut and types nothing; with Ctrl and Alt together
// (AltGr on Windows) a printable character is text as the system made it.
char TypedCharacter(unsigned char code, unsigned shift);

// Reports that a window of the program became the active one (null: none). Only
// changes count; a form becoming active runs its OnActivate.
void WindowActivated(TWindowId window);
// The program's active window: the one holding the keyboard focus, or the modal
// box while one is open. Losing the focus to another program leaves it as it is.
TWindowId ActiveWindow();

}  // namespace Native
