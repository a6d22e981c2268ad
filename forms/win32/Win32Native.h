// Internal to the Win32 backend: how forms and controls map onto windows.
// Never included by the program's own code, only by the backend and its tests.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Backend.h"
#include "forms/Classes.h"
#include "forms/Controls.h"
#include "forms/Form.h"

class Win32Form;

// A control's child window.
class Win32Control : public TNativeControl {
 public:
  Win32Control(Win32Form& form, const TNativeControlSetup& setup);

  TRect Bounds() const override;
  void SetBounds(const TRect& bounds) override;
  std::string Text() const override;
  void SetText(std::string_view text) override;
  void SetCentred(bool centred) override;
  void SetSelection(size_t from, size_t to) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;
  void SetItems(std::span<const std::string> items) override;
  bool CanFocus() const override;
  bool Focused() const override;
  void SetFocus() override;
  // Labels let the pointer through to the form, whose hint shows over them.
  void SetHint(std::string_view hint) override;
  void SetFont(const TFont& font) override;

  HWND Handle = nullptr;
  Win32Form& Form;
  TControlClass Kind;
  TColor TextColor;
  // A combo box's window is as tall as the closed box plus its dropped list; this
  // is the list's part, kept when the control is moved or resized.
  int ListHeight = 0;
  // The control's own window procedure, where the backend has put one in front of it.
  WNDPROC BaseProc = nullptr;
  std::string Hint;  // the tool-tip keeps a pointer to its text

 private:
  void CreateComboBox(const TNativeControlSetup& setup);
};

// The top-level window behind a form; GWLP_USERDATA points at this object.
class Win32Form : public TNativeForm {
 public:
  Win32Form(const TFormDef& def, int clientWidth, int clientHeight, TNativeFormEvents& events);
  ~Win32Form() override;

  TWindowId Id() const override { return Handle; }
  TNativeControl& AddControl(const TNativeControlSetup& setup) override;
  void ControlsCreated(std::span<TNativeControl* const> /*tabOrder*/) override {}
  void SetHint(std::string_view hint, const TFont& font) override;
  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  int PopupMenu(std::span<const TMenuLine> lines, int x, int y) override;
  TRect ClientBounds() const override;
  TRect OuterBounds() const override;
  void Show(bool centre) override;
  void Hide() override;
  bool Visible() const override;
  void BringToFront() override;
  void Activate() override;

  // Adds the text as a tool-tip over a window (the form's whole client area, or a control).
  void AddHint(HWND window, const std::string& hint);

  TNativeFormEvents& Events;
  HWND Handle = nullptr;
  TColor Color;
  HBRUSH Brush = nullptr;    // the form's colour, for its background and labels
  HICON Icon = nullptr;      // from the definition's picture
  HWND Tooltip = nullptr;    // shows the hints
  HWND LastFocus = nullptr;  // the focused control when the form was last deactivated
  std::string Hint;          // the form's hint, pointed at by the tool-tip
  std::vector<std::unique_ptr<Win32Control>> Controls;
};

// A font as forms name it: created once per name, height and style, kept to exit.
HFONT FormFont(const TFont& font);
// The platform's colour value of a TColor (both are 0x00BBGGRR).
inline COLORREF NativeColor(TColor color) { return static_cast<COLORREF>(color); }

// Text at the system's boundary: UTF-8 inside the program, UTF-16 for the W functions.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's whole text (a form's caption, a field's text), as UTF-8.
std::string WindowText(HWND window);
// Sets a window's text from UTF-8.
void SetWindowTextUtf8(HWND window, std::string_view text);
// Moves a top-level window, frame included, to the middle of the screen.
void CentreOnScreen(HWND window);

// The form behind a top-level window, or null.
Win32Form* FormOf(HWND window);
// The control behind a child window, or null for windows that are not controls.
Win32Control* ControlOf(HWND window);

// What the message loop does before dispatching a message: gives pressed keys to the
// form's keyboard rules (shortcuts, the context menu), runs typed characters through
// the form's key preview and the control's handler, and moves the focus on Tab.
// Returns true when the message was consumed and must not be dispatched.
bool PreTranslateFormMessage(MSG& message);
// A key-down message's key as the form layer names it, and the TShiftState flags held.
struct TKeyDown {
  TKey Key;
  unsigned Shift;
};
TKeyDown KeyDownOf(const MSG& message);
// The keys as the system gives them (virtual keys), for the core's table of keys.
extern const TKeyCodes kWin32KeyCodes;
// The modifiers held now, as TShiftState flags.
unsigned ShiftHeld();

// The windows behind a form and a control, for tests.
inline HWND NativeHandle(const TForm& form) { return static_cast<Win32Form*>(form.Native())->Handle; }
inline HWND NativeHandle(const TControl& control) { return static_cast<Win32Control*>(control.Native())->Handle; }
inline HWND NativeTooltip(const TForm& form) { return static_cast<Win32Form*>(form.Native())->Tooltip; }
