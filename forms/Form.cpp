// The toolkit-independent part of TForm: construction from the definition, event
// binding, key routing, activation.
#include "forms/Form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

TForm::TForm(const TFormDef& def)
    : def_(def),
      name_(def.Name),
      color_(def.Color),
      font_(TDesignScale{ScreenPixelsPerInch(), def.PixelsPerInch}(def.Font)),
      ctl3d_(def.Ctl3D),
      hint_(def.Hint),
      showHint_(def.ShowHint) {
  KeyPreview = def.KeyPreview;
  const TDesignScale scale{ScreenPixelsPerInch(), def.PixelsPerInch};
  CreateNativeWindow(scale);
  CreateControls(scale);
  FinishNativeWindow();
}

void TForm::DefinitionError(const char* what, std::string_view name) {
  // A definition that does not match its form class is a programming error.
  std::fprintf(stderr, "form definition error: %s '%.*s'\n", what, static_cast<int>(name.size()), name.data());
  std::abort();
}

TControl* TForm::FindControl(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

TNotifyEvent TForm::NotifyHandler(std::string_view name) const {
  if (name.empty()) return {};
  const auto it = notifyHandlers_.find(name);
  if (it == notifyHandlers_.end()) DefinitionError("no published handler named", name);
  return it->second;
}

TKeyPressEvent TForm::KeyHandler(std::string_view name) const {
  if (name.empty()) return {};
  const auto it = keyHandlers_.find(name);
  if (it == keyHandlers_.end()) DefinitionError("no published key handler named", name);
  return it->second;
}

void TForm::Loaded() {
  OnCreate = NotifyHandler(def_.OnCreate);
  OnActivate = NotifyHandler(def_.OnActivate);
  OnKeyPress = KeyHandler(def_.OnKeyPress);
  for (const TControlDef& row : def_.Controls) {
    if (!row.OnKeyPress.empty()) FindControl(row.Name)->OnKeyPress = KeyHandler(row.OnKeyPress);
  }
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::DoActivate() {
  if (OnActivate) OnActivate(this);
}

char TForm::RouteKeyPress(TControl* target, char key) {
  if (KeyPreview && OnKeyPress) {
    OnKeyPress(this, key);
    if (key == '\0') return key;
  }
  if (target != nullptr && target->OnKeyPress) target->OnKeyPress(target, key);
  return key;
}

void TForm::CreateControls(const TDesignScale& scale) {
  for (const TControlDef& designed : def_.Controls) {
    TControlDef row = designed;
    row.Left = scale(designed.Left);
    row.Top = scale(designed.Top);
    row.Width = scale(designed.Width);
    row.Height = scale(designed.Height);
    row.ItemHeight = scale(designed.ItemHeight);
    row.Font = scale(designed.Font);
    switch (row.Class) {
      case TControlClass::Label:
        controls_.push_back(std::make_unique<TLabel>(*this, row));
        break;
      case TControlClass::Edit:
        controls_.push_back(std::make_unique<TEdit>(*this, row));
        break;
      case TControlClass::ComboBox:
        controls_.push_back(std::make_unique<TComboBox>(*this, row));
        break;
    }
  }
}

std::vector<TControl*> TForm::TabOrder() const {
  std::vector<const TControlDef*> tabbed;
  for (const TControlDef& row : def_.Controls) {
    if (row.TabOrder >= 0) tabbed.push_back(&row);
  }
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const TControlDef* a, const TControlDef* b) { return a->TabOrder < b->TabOrder; });
  std::vector<TControl*> order;
  for (const TControlDef* row : tabbed) order.push_back(FindControl(row->Name));
  return order;
}
