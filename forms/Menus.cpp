// Popup menus: sub-menus, radio groups, check items, shortcuts, the lines shown, the
// keys of the open menu; showing through the backend.
#include "forms/Menus.h"

#include <algorithm>
#include <utility>

#include "forms/Backend.h"
#include "forms/Form.h"

namespace {

// Only capital letter codes count, so a key's code can also serve as its character: ShortCutToText
// casts it straight to text.
bool IsLetterOrDigit(TKey key) {
  const auto code = static_cast<int>(key);
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  const int function = FunctionKeyNumber(shortCut.Key);
  // A key that can't make a shortcut gives an empty text even when modifiers are set, so a menu
  // line never shows a bare "Ctrl+".
  if (!IsLetterOrDigit(shortCut.Key) && function == 0) return {};
  std::string text;
  if (shortCut.Shift & ssCtrl) text.append("Ctrl+");
  if (shortCut.Shift & ssAlt) text.append("Alt+");
  if (shortCut.Shift & ssShift) text.append("Shift+");
  if (function != 0) {
    text.push_back('F');
    text.append(std::to_string(function));
  } else {
    text.push_back(static_cast<char>(shortCut.Key));
  }
  return text;
}

std::optional<TShortCut> ShortCutOf(TKey key, unsigned shift) {
  // Drops every other flag, such as ssMeta, so that the result can equal an item's stored
  // shortcut: Ctrl+Meta+R looks up the same item as Ctrl+R.
  shift &= ssShift | ssAlt | ssCtrl;
  if (FunctionKeyNumber(key) != 0) return TShortCut{key, shift};
  if (!IsLetterOrDigit(key) || !(shift & (ssCtrl | ssAlt))) return std::nullopt;
  return TShortCut{key, shift};
}

bool IsContextMenuKey(TKey key, unsigned shift) {
  // The mask ignores Meta, but Ctrl or Alt held as well makes the comparison fail: Ctrl+Shift+F10
  // stays an ordinary shortcut.
  return key == TKey::Menu || (key == TKey::F10 && (shift & (ssShift | ssAlt | ssCtrl)) == ssShift);
}

bool IsTabKey(TKey key, unsigned shift) { return key == TKey::Tab && !(shift & (ssCtrl | ssAlt | ssMeta)); }

TMenuKey MenuKeyOf(TKey key, unsigned shift, TMenuPlace place) {
  const bool inSubMenu = place.Depth > 0;
  switch (key) {
    case TKey::Up:
      return TMenuKey::Previous;
    case TKey::Down:
      return TMenuKey::Next;
    case TKey::Tab:
      return (shift & ssShift) ? TMenuKey::Previous : TMenuKey::Next;
    case TKey::Right:
      return place.OnSubMenu ? TMenuKey::Open : TMenuKey::Ignore;
    case TKey::Enter:
    case TKey::Space:
      return place.OnSubMenu ? TMenuKey::Open : TMenuKey::Choose;
    case TKey::Left:
      return inSubMenu ? TMenuKey::Back : TMenuKey::Ignore;
    case TKey::Escape:
      return inSubMenu ? TMenuKey::Back : TMenuKey::Close;
    default:
      return TMenuKey::Ignore;
  }
}

// ---- TMenuItem ----

TMenuItem::TMenuItem(const TMenuItemDef& def)
    : TMenuItemData{.Name = std::string(def.Name),
                    .Caption = std::string(def.Caption),
                    .ShortCut = def.ShortCut,
                    .GroupIndex = def.GroupIndex,
                    .RadioItem = def.RadioItem,
                    .CheckItem = def.CheckItem,
                    .AutoCheck = def.AutoCheck,
                    .Checked = def.Checked,
                    .Enabled = def.Enabled,
                    .Visible = def.Visible,
                    .Tag = def.Tag} {
  for (const TMenuItemDef& row : def.Items) Add(std::make_unique<TMenuItem>(row));
}

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
  // SetChecked finds an item's siblings through this raw pointer, so an item must keep its address
  // once it holds others. The item passed in must not be null.
  item->parent_ = this;
  items_.push_back(std::move(item));
  return *items_.back();
}

void TMenuItem::SetChecked(bool checked) {
  if (RadioItem && checked && parent_ != nullptr) {
    // Writes the siblings' Checked directly, without recursion. Unchecking a radio item skips this
    // loop, so a group can end up with none checked.
    for (const auto& other : parent_->items_) {
      if (other.get() != this && other->RadioItem && other->GroupIndex == GroupIndex) other->Checked = false;
    }
  }
  Checked = checked;
}

void TMenuItem::Click() {
  if (!Enabled || IsSeparator() || IsSubMenu()) return;
  // Choosing a radio item that is already checked leaves it checked; a check item flips. OnClick
  // then sees the new state.
  if (AutoCheck) SetChecked(RadioItem ? true : !Checked);
  if (OnClick) OnClick(this);
}

std::vector<TMenuLine> MenuLines(const std::vector<std::unique_ptr<TMenuItem>>& items,
                                 std::vector<TMenuItem*>& chosen) {
  std::vector<TMenuLine> lines;
  bool separated = false;  // a separator stands between the last line and the next
  for (const auto& item : items) {
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      // Only remembered here and drawn once a later line is shown, which drops leading and
      // trailing separators and merges neighbours: A, -, -, B gives A with a line below it, then
      // B.
      separated = !lines.empty();
      continue;
    }
    TMenuLine line;
    line.Id = static_cast<int>(chosen.size());
    line.Caption = item->Caption;
    line.Enabled = item->Enabled;
    // Appended before the sub-menu's items, so that Id matches the index: New, More (X, Y), Quit
    // get 0, 1 (2, 3), 4.
    chosen.push_back(item.get());
    if (item->IsSubMenu()) {
      line.Items = MenuLines(item->Items(), chosen);
      // The left-out item keeps its place in chosen, so later Ids still match, and a remembered
      // separator waits for the next shown line.
      if (line.Items.empty()) continue;
    } else {
      using TMark = TMenuLine::TMark;
      line.ShortCut = ShortCutToText(item->ShortCut);
      line.Mark = item->RadioItem ? TMark::Radio : item->IsCheckItem() ? TMark::Check : TMark::Blank;
      line.Checked = item->Checked;
    }
    if (separated) lines.back().LineBelow = true;
    separated = false;
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---- TPopupMenu ----

namespace {

// The items of the menu at any depth that the shortcut runs: enabled and visible,
// in enabled and visible sub-menus; in menu order.
void CollectShortCut(const TMenuItem& menu, TShortCut pressed, std::vector<TMenuItem*>& matching) {
  for (const auto& item : menu.Items()) {
    if (!item->Enabled || !item->Visible || item->IsSeparator()) continue;
    if (item->IsSubMenu()) {
      CollectShortCut(*item, pressed, matching);
    } else if (item->ShortCut == pressed) {
      matching.push_back(item.get());
    }
  }
}

// Ignores Enabled and Visible, unlike CollectShortCut, because the OnPopup handler may be about to
// change them.
bool HasShortCut(const TMenuItem& menu, TShortCut pressed) {
  return std::any_of(menu.Items().begin(), menu.Items().end(),
                     [&](const auto& item) { return item->ShortCut == pressed || HasShortCut(*item, pressed); });
}

}  // namespace

bool TPopupMenu::IsShortCut(TShortCut pressed) {
  if (pressed.Key == TKey::Other) return false;
  if (OnPopup && HasShortCut(root_, pressed)) OnPopup(this);
  // Collected only after OnPopup has run, so the choice rests on the updated items.
  std::vector<TMenuItem*> matching;
  CollectShortCut(root_, pressed, matching);
  if (matching.empty()) return false;
  size_t chosen = 0;
  const auto checked =
      std::find_if(matching.begin(), matching.end(), [](const TMenuItem* item) { return item->Checked; });
  if (matching.size() > 1 && checked != matching.end()) {
    // With two matches and the second checked, (1 + 1) % 2 picks the first. With none checked, the
    // first match is taken.
    chosen = (static_cast<size_t>(checked - matching.begin()) + 1) % matching.size();
  }
  if (showing_) {
    pending_ = matching[chosen];
  } else {
    matching[chosen]->Click();
  }
  return true;
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  std::vector<TMenuItem*> items;
  const std::vector<TMenuLine> lines = MenuLines(root_.Items(), items);
  if (lines.empty()) return;
  showing_ = true;
  pending_ = nullptr;
  const int chosen = owner_.Native()->PopupMenu(lines, x, y);
  // Cleared before any Click, so a shortcut pressed while the handler runs is carried out at once
  // instead of being left in pending_.
  showing_ = false;
  TMenuItem* const pending = std::exchange(pending_, nullptr);
  // A shortcut taken while the menu was open wins over the line the backend reports; an index
  // outside items chooses nothing.
  if (pending != nullptr) {
    pending->Click();
  } else if (chosen >= 0 && chosen < static_cast<int>(items.size())) {
    items[static_cast<size_t>(chosen)]->Click();
  }
}
