// Popup menus: a form's context menu and its items, with sub-menus, radio groups,
// check items and shortcuts that work whether the menu is open or not; the lines a
// backend shows for them; and the keyboard's rules (which keys make a shortcut,
// which open the menu, what keys do in the open menu, Tab).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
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

// Whether the key, with the modifiers, moves the focus to the next control (Tab) or
// the previous one (Shift+Tab): not with Ctrl, Alt or Meta held, which are the
// system's or another control's.
bool IsTabKey(TKey key, unsigned shift);

// What a key does in an open popup menu, once the form's shortcuts have had it.
enum class TMenuKey {
  Ignore,    // nothing: the key is swallowed
  Previous,  // the enabled line above in the same menu (Up, Shift+Tab)
  Next,      // the enabled line below (Down, Tab)
  Open,      // into the highlighted line's sub-menu, to its first enabled line
  Back,      // closes the innermost sub-menu, back to the line that opened it
  Choose,    // chooses the highlighted line, which closes the whole menu
  Close,     // closes the whole menu, choosing nothing
  ShortCut,  // a shortcut of the form took the key: the whole menu closes, and its item
             // runs once it has (not from MenuKeyOf)
};
// Where the highlight stands in an open menu: how deep (0 in the menu itself, 1 in a
// sub-menu of it, ...) and whether the highlighted line opens a sub-menu.
struct TMenuPlace {
  int Depth = 0;
  bool OnSubMenu = false;
};
// The keys of an open menu, as the desktops have them: Up and Down (and Tab) move;
// Right opens a sub-menu, and so do Enter and Space on a line that has one, which
// choose any other line; Left goes back out of a sub-menu (nothing in the menu
// itself); Esc goes back out of a sub-menu and closes the menu itself.
TMenuKey MenuKeyOf(TKey key, unsigned shift, TMenuPlace place);

// One line of a popup menu as a backend shows it: a command, a radio item or a
// check item, or a sub-menu's line with its own lines. Separators are no lines: a
// separator is a line drawn below the line before it.
struct TMenuLine {
  enum class TMark { Blank, Radio, Check };  // a command's none, a radio item's circle, a check item's box
  int Id = -1;                               // what the backend reports when the line is chosen
  std::string Caption;
  std::string ShortCut;  // as ShortCutToText writes it; empty for none
  TMark Mark = TMark::Blank;
  bool Checked = false;          // the circle's dot, the box's tick
  bool Enabled = true;           // disabled lines are greyed and cannot be chosen or opened
  bool LineBelow = false;        // a separator follows
  std::vector<TMenuLine> Items;  // a sub-menu's lines; empty for a line that is chosen

  bool IsSubMenu() const { return !Items.empty(); }
  friend bool operator==(const TMenuLine&, const TMenuLine&) = default;
};

// One item of a popup menu: a command, a radio item or a check item, a separator
// when its caption is "-", or a sub-menu when it holds items of its own.
//   Name      for tools that inspect the menu; binding goes by the row's Field
//   Caption   the text shown (UTF-8)
//   ShortCut  runs the item without opening the menu; shown right of the caption
//   GroupIndex, RadioItem  radio items of one group (same GroupIndex) among the items
//             of one menu exclude each other
//   CheckItem an item shown with a check box, ticked or not (also when AutoCheck is on)
//   AutoCheck when on, choosing the item checks it (a radio item, unchecking the others
//             of its group) or toggles it (a check item) before OnClick runs
//   Checked   a radio item's dot or a check item's tick
//   Enabled   a disabled item is greyed and cannot be chosen; a disabled sub-menu
//             cannot be opened, and its items' shortcuts do nothing
//   Visible   a hidden item is left out of the menu and its shortcut does nothing; a
//             hidden sub-menu hides its items with it
//   Tag       the program's own number for the item (which row of its tables it stands for)
//   Items     a sub-menu's items, top to bottom; a sub-menu's line is never chosen itself
class TMenuItem : public TObject, public TMenuItemData<std::string, TNoField, TNotifyEvent, false> {
 public:
  TMenuItem() = default;
  // The item with its sub-menu's items made from the row's.
  explicit TMenuItem(const TMenuItemDef& def);

  bool IsSeparator() const { return Caption == "-"; }
  bool IsSubMenu() const { return !items_.empty(); }
  // A check item: one that is not a radio item and shows a check box (it checks itself
  // when chosen, or is checked now).
  bool IsCheckItem() const { return !RadioItem && (CheckItem || AutoCheck || Checked); }
  // Chooses the item as the user does: nothing for a disabled item, a separator or a
  // sub-menu; else AutoCheck as above, then OnClick.
  void Click();
  // Checks a radio item and unchecks the others of its group, or sets a check item;
  // runs no handler.
  void SetChecked(bool checked);

  // The sub-menu's items; the item owns them.
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  // Appends an item to the sub-menu.
  TMenuItem& Add(std::unique_ptr<TMenuItem> item);
  // The item whose sub-menu holds this one; null for one of the menu's own.
  TMenuItem* Parent() const { return parent_; }

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
  TMenuItem* parent_ = nullptr;
};

// The lines a menu of the items shows: the visible ones, each with its sub-menu's,
// separators as a line below the line before them (none above the first line or
// below the last, never two in a row), a sub-menu without a visible line left out.
// Each line's Id is its item's index in chosen, where the items a line can stand for
// are appended.
std::vector<TMenuLine> MenuLines(const std::vector<std::unique_ptr<TMenuItem>>& items, std::vector<TMenuItem*>& chosen);

// A form's context menu: its items in order; shows itself and runs shortcuts.
class TPopupMenu : public TObject {
 public:
  explicit TPopupMenu(TForm& owner) : owner_(owner) {}

  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return root_.Items(); }
  // The item holding the menu's items as a sub-menu holds its own.
  const TMenuItem& Root() const { return root_; }
  // Appends an item; the menu owns it.
  TMenuItem& Add(std::unique_ptr<TMenuItem> item) { return root_.Add(std::move(item)); }

  // Runs before the menu is shown and before a shortcut is looked up among its items,
  // so an owner whose items depend on something that changes on its own (another
  // thread's work) brings them up to date where the user can see or use them.
  TNotifyEvent OnPopup;

  // Runs the shortcut: the enabled, visible item with this shortcut, at any depth
  // (its sub-menus enabled and visible too), is chosen (Click). Where several share
  // it, the one after the first of them that is checked is chosen (round from the
  // last to the first): two radio items sharing a key switch between each other.
  // Pressed while the menu is open, the item is chosen once the menu has closed (the
  // backend closes it when the key is taken), so its handler may open a window of its
  // own. Returns whether an item took the key.
  bool IsShortCut(TShortCut shortCut);
  // Shows the visible items with their top-left corner at (x, y) of the owner's client
  // area, and chooses the item the user picks (nothing when dismissed).
  void Popup(int x, int y);
  // Whether the menu is open now (inside Popup).
  bool Showing() const { return showing_; }

 private:
  TForm& owner_;
  TMenuItem root_;  // holds the menu's items as a sub-menu holds its own
  bool showing_ = false;
  // The item a shortcut chose while the menu was open.
  TMenuItem* pending_ = nullptr;
};
