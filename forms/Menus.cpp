// Popup menus: radio groups, check items, shortcuts, showing through the backend.
#include "forms/Menus.h"

#include <algorithm>

#include "forms/Backend.h"
#include "forms/Form.h"

std::string ShortCutToText(TShortCut shortCut) {
  if (shortCut.Key == '\0') return {};
  std::string text;
  if (shortCut.Shift & ssCtrl) text += "Ctrl+";
  if (shortCut.Shift & ssAlt) text += "Alt+";
  if (shortCut.Shift & ssShift) text += "Shift+";
  text += shortCut.Key;
  return text;
}

// ---- TMenuItem ----

TMenuItem::TMenuItem(const TMenuItemDef& def)
    : Name(def.Name),
      Caption(def.Caption),
      ShortCut(def.ShortCut),
      GroupIndex(def.GroupIndex),
      RadioItem(def.RadioItem),
      AutoCheck(def.AutoCheck),
      Checked(def.Checked),
      Enabled(def.Enabled),
      Visible(def.Visible) {}

void TMenuItem::SetChecked(bool checked) {
  if (RadioItem && checked && menu_ != nullptr) {
    for (const auto& other : menu_->items_) {
      if (other.get() != this && other->RadioItem && other->GroupIndex == GroupIndex) other->Checked = false;
    }
  }
  Checked = checked;
}

void TMenuItem::Click() {
  if (!Enabled || IsSeparator()) return;
  if (AutoCheck) SetChecked(RadioItem ? true : !Checked);
  if (OnClick) OnClick(this);
}

// ---- TPopupMenu ----

TMenuItem& TPopupMenu::Add(std::unique_ptr<TMenuItem> item) {
  item->menu_ = this;
  items_.push_back(std::move(item));
  return *items_.back();
}

TMenuItem* TPopupMenu::Find(std::string_view name) const {
  for (const auto& item : items_) {
    if (item->Name == name) return item.get();
  }
  return nullptr;
}

bool TPopupMenu::IsShortCut(char key, unsigned shift) {
  if (key == '\0') return false;
  const TShortCut pressed{key, shift};
  if (OnPopup && std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->ShortCut == pressed; })) {
    OnPopup(this);
  }
  std::vector<TMenuItem*> matching;
  for (const auto& item : items_) {
    if (item->Enabled && item->Visible && !item->IsSeparator() && item->ShortCut == pressed) {
      matching.push_back(item.get());
    }
  }
  if (matching.empty()) return false;
  size_t chosen = 0;
  const auto checked = std::find_if(matching.begin(), matching.end(), [](const TMenuItem* item) { return item->Checked; });
  if (matching.size() > 1 && checked != matching.end()) {
    chosen = (static_cast<size_t>(checked - matching.begin()) + 1) % matching.size();
  }
  matching[chosen]->Click();
  return true;
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  std::vector<TNativeMenuItem> shown;
  std::vector<TMenuItem*> behind;
  for (const auto& item : items_) {
    if (!item->Visible) continue;
    shown.push_back({.Caption = item->Caption,
                     .ShortCut = item->ShortCut,
                     .Checked = item->Checked,
                     .Radio = item->RadioItem,
                     .Enabled = item->Enabled});
    behind.push_back(item.get());
  }
  if (shown.empty()) return;
  const int chosen = owner_.Native()->PopupMenu(shown, x, y);
  if (chosen >= 0 && chosen < static_cast<int>(behind.size())) behind[static_cast<size_t>(chosen)]->Click();
}
