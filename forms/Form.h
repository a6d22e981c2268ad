// A top-level window built from a stored definition; it owns its controls.
// It holds no behaviour of its own beyond calling the handlers its definition names.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Backend.h"
#include "forms/Classes.h"
#include "forms/Controls.h"
#include "forms/Definition.h"
#include "forms/Menus.h"
#include "forms/Screen.h"

class TForm : public TObject, private TNativeFormEvents {
 public:
  ~TForm() override;

  const std::string& Name() const { return name_; }
  std::string Caption() const;
  // Sets the window's caption (UTF-8).
  void SetCaption(std::string_view caption);

  // Outer size, frame included, once the window is on screen (the client size before).
  int Width() const;
  int Height() const;
  // Size of the area inside the frame, where the controls are.
  int ClientWidth() const;
  int ClientHeight() const;
  // Screen position of the outer frame's top left corner.
  int Left() const;
  int Top() const;

  TColor Color() const { return color_; }
  const TFont& Font() const { return font_; }
  bool Ctl3D() const { return ctl3d_; }
  const std::string& Hint() const { return hint_; }
  // Shows another hint over the whole window from now on (when the form shows hints).
  void SetHint(std::string_view hint);
  bool ShowHint() const { return showHint_; }

  // When on, every typed character goes to OnKeyPress before the focused control.
  bool KeyPreview = false;

  // Shows the window; the first time, a form positioned at the screen's centre is centred.
  void Show();
  bool Visible() const;
  // Hides the window; closing the application's main form ends the application.
  void Close();

  // The control that has the keyboard focus, or null.
  TControl* ActiveControl() const;
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  TControl* FindControl(std::string_view name) const;
  // Moves the focus to the next focusable control in tab order (the previous one
  // when backwards), round from the last to the first.
  void SelectNext(bool backwards);

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  TKeyPressEvent OnKeyPress;

  // The context menu the definition's rows make; null when it has none. It opens on a
  // right-click and on Shift+F10 or the Menu key, and its shortcuts, those of its
  // sub-menus' items too, work while the form has the keyboard.
  TPopupMenu* PopupMenu() const { return popupMenu_.get(); }

  // Scales designed sizes and fonts as this form's were (from its design resolution
  // to the screen's).
  TDesignScale DesignScale() const;

  TNativeForm* Native() const { return native_.get(); }

  // Used by the application.
  // Points the form class's fields at the controls and connects the events to the
  // handlers the definition names; called once, when construction is complete.
  void Loaded();
  void DoCreate();
  void DoActivate();
  // Runs a typed character through the form's preview and then the control's own
  // handler. Returns the character to insert, or '\0' when it was discarded.
  char RouteKeyPress(TControl* target, char key);
  // What becomes of a key event with the target focused (null: none): taken by the
  // form's keyboard rules, else, when it types a character, routed through the
  // handlers (RouteKeyPress) once.
  TKeyDecision DecideKey(TControl* target, const TKeyEvent& event);
  // The focusable controls, in the definition's tab order.
  std::vector<TControl*> TabOrder() const;

  // The live form whose window this is, or null.
  static TForm* OfWindow(TWindowId window);

 protected:
  // Creates the window and every control of the definition with its properties.
  explicit TForm(const TFormDef& def);

 private:
  // What the window reports.
  TKeyDecision KeyEvent(TNativeControl* control, const TKeyEvent& event) override;
  void CloseRequested() override { Close(); }
  void ContextMenuRequested(int x, int y, bool byKeyboard) override;
  // The form's keyboard rules: whether they took the key.
  bool KeyPressed(TKey key, unsigned shift);
  void SelectionChanged(TNativeControl* control) override;
  void TextChanged(TNativeControl* control) override;
  TMenuKey MenuKeyPressed(TKey key, unsigned shift, TMenuPlace place) override;

  // Points the fields at the items of the rows and binds their handlers, sub-menus too.
  void BindMenuItems(std::span<const TMenuItemDef> rows, const TMenuItem& menu);

  // Creates every control of the definition, its place, size and font scaled to the screen.
  void CreateControls(const TDesignScale& scale);
  [[noreturn]] static void DefinitionError(const char* what, std::string_view name);

  const TFormDef& def_;
  std::string name_;
  TColor color_;
  TFont font_;
  bool ctl3d_;
  std::string hint_;
  bool showHint_;
  bool shownOnce_ = false;
  bool hintSet_ = false;  // whether the hint was given to the window yet
  std::unique_ptr<TNativeForm> native_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::unique_ptr<TPopupMenu> popupMenu_;

  friend class TControl;
};
