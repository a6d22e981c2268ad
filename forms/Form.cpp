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

void TForm::Loaded() {
  // A definition given to another form class than its handlers' and fields' is a
  // programming error, found at the first start.
  const auto bind = [this](const auto& handler, std::string_view event) {
    auto bound = handler ? handler.For(*this) : decltype(handler.For(*this)){};
    if (handler && !bound) DefinitionError("handler of another form class for", event);
    return bound;
  };
  OnCreate = bind(def_.OnCreate, "OnCreate");
  OnActivate = bind(def_.OnActivate, "OnActivate");
  OnKeyPress = bind(def_.OnKeyPress, "OnKeyPress");
  for (size_t i = 0; i < def_.Controls.size(); ++i) {
    const TControlDef& row = def_.Controls[i];
    TControl& control = *controls_[i];
    if (row.Field && !row.Field.Assign(*this, control)) DefinitionError("field of another class for", row.Name);
    if (row.OnKeyPress) control.OnKeyPress = bind(row.OnKeyPress, row.Name);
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
  // Controls stand in the order of their rows.
  std::vector<size_t> tabbed;
  for (size_t i = 0; i < def_.Controls.size(); ++i) {
    if (def_.Controls[i].TabOrder >= 0) tabbed.push_back(i);
  }
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [this](size_t a, size_t b) { return def_.Controls[a].TabOrder < def_.Controls[b].TabOrder; });
  std::vector<TControl*> order;
  for (const size_t i : tabbed) order.push_back(controls_[i].get());
  return order;
}
