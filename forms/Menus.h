// Popup menus: a form's context menu and its items, with radio groups, check
// items and shortcuts that work whether the menu is open or not; and the keyboard's
// rules for both (which keys make a shortcut, which open the menu).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/Classes.h"
#include "forms/Definition.h"

class TForm;
class TPopupMenu;

// The shortcut as menus show it: the modifiers in the order Ctrl, Alt, Shift, then
// the key ("Ctrl+1", "Ctrl+Shift+R", "F1"); empty for none.
std::string ShortCutToText(TShortCut shortCut);

// The shortcut a key pressed with the modifiers (TShiftState flags) makes: a letter or
// a digit held with Ctrl and/or Alt, Shift too or not; a function key, alone or with
// any modifiers; none for any other key, and for a letter or digit without Ctrl and
// Alt (that is typed text). Shift+F10 asks for the context menu before it is a
// shortcut (IsContextMenuKey).
std::optional<TShortCut> ShortCutOf(TKey key, unsigned shift);

// Whether the key, with the modifiers, asks for the context menu: the Menu key (with
// any modifiers), or F10 with Shift alone.
bool IsContextMenuKey(TKey key, unsigned shift);

// One item of a popup menu: a command, a radio item or a check item, or a separator
// when its caption is "-".
//   Name      for tools that inspect the menu; binding goes by the row's Field
//   Caption   the text shown (UTF-8)
//   ShortCut  runs the item without opening the menu; shown right of the caption
//   GroupIndex, RadioItem  radio items of one group (same GroupIndex) exclude each other
//   CheckItem an item shown with a check box, ticked or not (also when AutoCheck is on)
//   AutoCheck when on, choosing the item checks it (a radio item, unchecking the others
//             of its group) or toggles it (a check item) before OnClick runs
//   Checked   a radio item's dot or a check item's tick
//   Enabled   a disabled item is greyed and cannot be chosen
//   Visible   a hidden item is left out of the menu and its shortcut does nothing
//   Tag       the program's own number for the item (which row of its tables it stands for)
class TMenuItem : public TObject, public TMenuItemData<std::string, TNoField, TNotifyEvent> {
 public:
  TMenuItem() = default;
  explicit TMenuItem(const TMenuItemDef& def);

  bool IsSeparator() const { return Caption == "-"; }
  // A check item: one that is not a radio item and shows a check box (it checks itself
  // when chosen, or is checked now).
  bool IsCheckItem() const { return !RadioItem && (CheckItem || AutoCheck || Checked); }
  // Chooses the item as the user does: nothing for a disabled item or a separator;
  // else AutoCheck as above, then OnClick.
  void Click();
  // Checks a radio item and unchecks the others of its group, or sets a check item;
  // runs no handler.
  void SetChecked(bool checked);

 private:
  friend class TPopupMenu;
  TPopupMenu* menu_ = nullptr;
};

// A form's context menu: its items in order; shows itself and runs shortcuts.
class TPopupMenu : public TObject {
 public:
  explicit TPopupMenu(TForm& owner) : owner_(owner) {}

  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  // Appends an item; the menu owns it.
  TMenuItem& Add(std::unique_ptr<TMenuItem> item);

  // Runs before the menu is shown and before a shortcut is looked up among its items,
  // so an owner whose items depend on something that changes on its own (another
  // thread's work) brings them up to date where the user can see or use them.
  TNotifyEvent OnPopup;

  // Runs the shortcut: the enabled, visible item with this shortcut is chosen (Click).
  // Where several share it, the one after the first of them that is checked is chosen
  // (round from the last to the first): two radio items sharing a key switch between
  // each other. Pressed while the menu is open, the item is chosen once the menu has
  // closed (the backend closes it when the key is taken), so its handler may open a
  // window of its own. Returns whether an item took the key.
  bool IsShortCut(TShortCut shortCut);
  // Shows the visible items with their top-left corner at (x, y) of the owner's client
  // area, and chooses the item the user picks (nothing when dismissed).
  void Popup(int x, int y);
  // Whether the menu is open now (inside Popup).
  bool Showing() const { return showing_; }

 private:
  friend class TMenuItem;

  TForm& owner_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
  bool showing_ = false;
  // The item a shortcut chose while the menu was open.
  TMenuItem* pending_ = nullptr;
};
