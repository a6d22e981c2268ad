// Popup menus: a form's context menu and its items, with radio groups, check
// items and shortcuts that work whether the menu is open or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/Classes.h"
#include "forms/Definition.h"

class TForm;
class TPopupMenu;

// The shortcut as menus show it: the modifiers in the order Ctrl, Alt, Shift, then
// the key ("Ctrl+1", "Ctrl+Shift+R"); empty for none.
std::string ShortCutToText(TShortCut shortCut);

// One item of a popup menu: a command, a radio item or a check item, or a separator
// when its caption is "-".
class TMenuItem : public TObject {
 public:
  TMenuItem() = default;
  explicit TMenuItem(const TMenuItemDef& def);

  std::string Name;
  std::string Caption;
  TShortCut ShortCut;
  // Radio items of one group (same GroupIndex) exclude each other.
  int GroupIndex = 0;
  bool RadioItem = false;
  // When on, choosing the item checks it (a radio item, unchecking the others of its
  // group) or toggles it (a check item) before OnClick runs.
  bool AutoCheck = false;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;

  TNotifyEvent OnClick;

  bool IsSeparator() const { return Caption == "-"; }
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

  TForm& Owner() const { return owner_; }
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  // Appends an item; the menu owns it.
  TMenuItem& Add(std::unique_ptr<TMenuItem> item);
  TMenuItem* Find(std::string_view name) const;

  // Runs before the menu is shown and before a shortcut is looked up among its items,
  // so an owner whose items depend on something that changes on its own (another
  // thread's work) brings them up to date where the user can see or use them.
  TNotifyEvent OnPopup;

  // Runs the shortcut: the enabled, visible item with this shortcut is chosen (Click).
  // Where several share it, the one after the first of them that is checked is chosen
  // (round from the last to the first): two radio items sharing a key switch between
  // each other. Returns whether an item took the key.
  bool IsShortCut(char key, unsigned shift);
  // Shows the visible items with their top-left corner at (x, y) of the owner's client
  // area, and chooses the item the user picks (nothing when dismissed).
  void Popup(int x, int y);

 private:
  friend class TMenuItem;

  TForm& owner_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};
