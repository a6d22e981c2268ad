// Popup menus: radio groups, check items, shortcuts, showing through the backend.
#include "forms/Menus.h"

#include <algorithm>
#include <utility>

#include "forms/Backend.h"
#include "forms/Form.h"

namespace {

bool IsLetterOrDigit(TKey key) {
  const auto code = static_cast<int>(key);
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  const int function = FunctionKeyNumber(shortCut.Key);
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
  shift &= ssShift | ssAlt | ssCtrl;
  if (FunctionKeyNumber(key) != 0) return TShortCut{key, shift};
  if (!IsLetterOrDigit(key) || !(shift & (ssCtrl | ssAlt))) return std::nullopt;
  return TShortCut{key, shift};
}

bool IsContextMenuKey(TKey key, unsigned shift) {
  return key == TKey::Menu || (key == TKey::F10 && (shift & (ssShift | ssAlt | ssCtrl)) == ssShift);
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
                    .Tag = def.Tag} {}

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

bool TPopupMenu::IsShortCut(TShortCut pressed) {
  if (pressed.Key == TKey::Other) return false;
  if (OnPopup &&
      std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->ShortCut == pressed; })) {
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
  const auto checked =
      std::find_if(matching.begin(), matching.end(), [](const TMenuItem* item) { return item->Checked; });
  if (matching.size() > 1 && checked != matching.end()) {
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
  std::vector<TMenuItem*> shown;
  for (const auto& item : items_) {
    if (item->Visible) shown.push_back(item.get());
  }
  if (shown.empty()) return;
  showing_ = true;
  pending_ = nullptr;
  const int chosen = owner_.Native()->PopupMenu(shown, x, y);
  showing_ = false;
  TMenuItem* const pending = std::exchange(pending_, nullptr);
  if (pending != nullptr) {
    pending->Click();
  } else if (chosen >= 0 && chosen < static_cast<int>(shown.size())) {
    shown[static_cast<size_t>(chosen)]->Click();
  }
}
