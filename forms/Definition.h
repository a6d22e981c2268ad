// A form's stored definition: its properties and one row per control, as plain data.
// It describes a window; it creates nothing by itself (TForm does).
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "forms/Classes.h"

class TForm;
class TControl;
class TMenuItem;

// The field of a form class an object of the form (a control of class T, a menu
// item) is assigned to, named by member pointer (`.Field = &TMyForm::NumEB`), so a
// wrong name does not compile.
template <class T>
class TField {
 public:
  TField() = default;
  template <class F, class C>
  TField(C* F::*field)  // NOLINT: converts from the member pointer by design
      : assign_([field](TForm& form, T& object) {
          auto* owner = dynamic_cast<F*>(&form);
          auto* typed = dynamic_cast<C*>(&object);
          if (owner == nullptr || typed == nullptr) return false;
          owner->*field = typed;
          return true;
        }) {}

  explicit operator bool() const { return static_cast<bool>(assign_); }
  // Points the form's field at the object. False when the form is not of the
  // field's class or the object not of the field's type.
  bool Assign(TForm& form, T& object) const { return assign_(form, object); }

 private:
  std::function<bool(TForm&, T&)> assign_;
};

using TControlField = TField<TControl>;
using TMenuItemField = TField<TMenuItem>;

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
  // Combo box: the form's handler for the user picking another entry; edit: for the
  // user changing its text. None when empty.
  TNotifyHandler OnChange = {};
};

// A live menu item is bound to its form already: where a definition row names the
// form's field for it, the item has nothing.
struct TNoField {};

// One item of a popup menu as data, its properties stated once for the two that
// hold them: a form's definition row (TMenuItemDef) and the live item (TMenuItem in
// forms/Menus.h, which says what each property does). Text holds the name and the
// caption: a view of the definition's text in a row, a string the program may change
// in a live item. FieldRef names the form's field for the item (none in a live item),
// Click what runs when it is chosen (a method of the form class in a row, the bound
// event in a live item). A row holds the rows of its sub-menu (Items); a live item
// holds its own (TMenuItem::Items).
template <class Text, class FieldRef, class Click, bool Row>
struct TMenuItemData {
  Text Name = {};
  [[no_unique_address]] FieldRef Field = {};
  Text Caption = {};  // "-" makes a separator line
  TShortCut ShortCut = {};
  int GroupIndex = 0;
  bool RadioItem = false;
  bool CheckItem = false;
  bool AutoCheck = false;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  // Free for the program: which row of its own tables the item stands for, so one
  // handler serves every item of a group.
  int Tag = 0;
  Click OnClick = {};
  // The rows of the item's sub-menu, top to bottom; none for an item that is chosen.
  [[no_unique_address]] std::conditional_t<Row, std::span<const TMenuItemData>, TNoField> Items = {};
};

// One row of a form's popup menu.
using TMenuItemDef = TMenuItemData<std::string_view, TMenuItemField, TNotifyHandler, true>;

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
  const TIcon* Icon = nullptr;  // the window's icon, none when null
  // The form's handlers, none when empty.
  TNotifyHandler OnCreate, OnActivate;
  TKeyPressHandler OnKeyPress;
  std::span<const TControlDef> Controls;
  // The form's context menu, top to bottom; a form without rows has none.
  std::span<const TMenuItemDef> PopupMenu = {};
};
