// A form's stored definition: its properties and one row per control, as plain data.
// It describes a window; it creates nothing by itself (TForm does).
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "forms/Classes.h"

class TForm;
class TControl;
class TMenuItem;

// The field of a form class a control is assigned to, named by member pointer
// (`.Field = &TMyForm::NumEB`), so a wrong name does not compile.
class TControlField {
 public:
  TControlField() = default;
  template <class F, class C>
  TControlField(C* F::*field)  // NOLINT: converts from the member pointer by design
      : assign_([field](TForm& form, TControl& control) {
          auto* owner = dynamic_cast<F*>(&form);
          auto* typed = dynamic_cast<C*>(&control);
          if (owner == nullptr || typed == nullptr) return false;
          owner->*field = typed;
          return true;
        }) {}

  explicit operator bool() const { return static_cast<bool>(assign_); }
  // Points the form's field at the control. False when the form is not of the
  // field's class or the control not of the field's type.
  bool Assign(TForm& form, TControl& control) const { return assign_(form, control); }

 private:
  std::function<bool(TForm&, TControl&)> assign_;
};

// The field of a form class a menu item is assigned to, named by member pointer
// (`.Field = &TMyForm::KanjiMI`).
class TMenuItemField {
 public:
  TMenuItemField() = default;
  template <class F>
  TMenuItemField(TMenuItem* F::*field)  // NOLINT: converts from the member pointer by design
      : assign_([field](TForm& form, TMenuItem& item) {
          auto* owner = dynamic_cast<F*>(&form);
          if (owner == nullptr) return false;
          owner->*field = &item;
          return true;
        }) {}

  explicit operator bool() const { return static_cast<bool>(assign_); }
  // Points the form's field at the item. False when the form is not of the field's class.
  bool Assign(TForm& form, TMenuItem& item) const { return assign_(form, item); }

 private:
  std::function<bool(TForm&, TMenuItem&)> assign_;
};

// A handler method of a form class, named by member pointer
// (`.OnKeyPress = &TMyForm::NumEBKeyPress`), so a wrong name does not compile.
// Args are the event's arguments after the sender.
template <class... Args>
class THandler {
 public:
  using TEvent = std::function<void(TObject*, Args...)>;

  THandler() = default;
  template <class F>
  THandler(void (F::*method)(TObject*, Args...))  // NOLINT: converts from the member pointer by design
      : bind_([method](TForm& form) -> TEvent {
          auto* owner = dynamic_cast<F*>(&form);
          if (owner == nullptr) return {};
          return [owner, method](TObject* sender, Args... args) { (owner->*method)(sender, args...); };
        }) {}

  explicit operator bool() const { return static_cast<bool>(bind_); }
  // The event calling the method on this form; empty when the form is not of the
  // method's class.
  TEvent For(TForm& form) const { return bind_(form); }

 private:
  std::function<TEvent(TForm&)> bind_;
};

using TNotifyHandler = THandler<>;
using TKeyPressHandler = THandler<char&>;

enum class TControlClass { Label, Edit, ComboBox };

enum class TBorderStyle { Sizeable, Single };  // Single: fixed size, cannot be resized
enum class TPosition { Designed, ScreenCenter };

// Title-bar buttons, as a set of flags.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

struct TControlDef {
  std::string_view Name;  // for tools that inspect the window; binding goes by Field
  TControlField Field;    // the form class's field the control is assigned to, if any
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
  // The form's handler for typed characters, none when empty.
  TKeyPressHandler OnKeyPress = {};
};

// One item of a form's popup menu (see TMenuItem in forms/Menus.h). A Caption of
// "-" makes a separator line.
struct TMenuItemDef {
  std::string_view Name;
  TMenuItemField Field = {};  // the form class's field the item is assigned to, if any
  std::string_view Caption = {};
  TShortCut ShortCut = {};
  int GroupIndex = 0;
  bool RadioItem = false;
  bool AutoCheck = false;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  TNotifyHandler OnClick = {};
};

struct TFormDef {
  std::string_view Name;
  std::string_view Caption = {};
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
  // The form's handlers, none when empty.
  TNotifyHandler OnCreate, OnActivate;
  TKeyPressHandler OnKeyPress;
  std::span<const TControlDef> Controls;
  // The form's context menu, top to bottom; a form without rows has none.
  std::span<const TMenuItemDef> PopupMenu = {};
};
