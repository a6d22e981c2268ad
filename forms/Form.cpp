// The form: construction from the definition, event binding, key routing, focus
// order, activation and closing; and where its hint stands on the screen.
#include "forms/Form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "forms/Application.h"
#include "forms/Screen.h"
#include "forms/Settings.h"

namespace {

// Every form alive, so a window reported active can be told to be a form's.
std::vector<TForm*>& LiveForms() {
  // Being a function-local static, the list is built on first use and so exists before the first
  // form registers, even one constructed during static initialisation.
  static std::vector<TForm*> forms;
  return forms;
}

}  // namespace

// Fields and handlers of the form class are not bound here but in Loaded: while this base
// constructor runs, the object is not yet of its derived class, and the dynamic_cast in
// TField::Assign and THandler::For would give null.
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
  // The window has to exist before the controls, because TControl's constructor adds its own
  // window to native_ and reads the form's colour and Ctl3D.
  native_ = Native::CreateForm(def, scale(def.ClientWidth), scale(def.ClientHeight), *this);
  CreateControls(scale);
  std::vector<TNativeControl*> tabOrder;
  for (TControl* control : TabOrder()) tabOrder.push_back(control->Native());
  native_->ControlsCreated(tabOrder);
  // This comes after CreateControls because SetHint also hands the hint to each control's window.
  if (!hint_.empty()) SetHint(def.Hint);
  if (!def.PopupMenu.empty()) {
    popupMenu_ = std::make_unique<TPopupMenu>(*this);
    for (const TMenuItemDef& row : def.PopupMenu) popupMenu_->Add(std::make_unique<TMenuItem>(row));
  }
  // Registration comes last because OfWindow reads native_ of each listed form. A constructor that
  // throws earlier leaves no dangling pointer in the list.
  LiveForms().push_back(this);
}

// The constructor has already put the definition's hint into hint_, so comparing texts alone would
// skip the first call; hintSet_ lets that one through.
void TForm::SetHint(std::string_view hint) {
  // The same hint again changes nothing (the controls keep theirs).
  if (hintSet_ && hint == hint_) return;
  hintSet_ = true;
  hint_ = hint;
  if (!showHint_) return;
  // The form's hint shows over the whole window, its controls included.
  native_->SetHint(hint_, DrawnFont(font_));
  for (const auto& control : controls_) control->Native()->SetHint(hint_);
}

// The form leaves the list first, so OfWindow can no longer return it. The active window is
// compared while native_ can still give its id.
TForm::~TForm() {
  std::erase(LiveForms(), this);
  if (Native::ActiveWindow() == native_->Id()) Native::WindowActivated(nullptr);
  // The controls go before the window that holds theirs.
  controls_.clear();
}

TForm* TForm::OfWindow(TWindowId window) {
  if (window == nullptr) return nullptr;
  for (TForm* form : LiveForms()) {
    if (form->native_->Id() == window) return form;
  }
  return nullptr;
}

std::string TForm::Caption() const { return native_->Caption(); }

void TForm::SetCaption(std::string_view caption) {
  if (caption != native_->Caption()) native_->SetCaption(caption);
}

// Worked out anew at each call for values given in design units, as in SetFont of the controls.
// For a form designed at 96 on a screen of 144, a length of 100 becomes 150.
TDesignScale TForm::DesignScale() const { return {ScreenPixelsPerInch(), def_.PixelsPerInch}; }

// The keyboard position replaces whatever x and y were passed. A focused control at Left 20, Top
// 30 with Height 21 opens the menu at 20, 51.
void TForm::ContextMenuRequested(int x, int y, bool byKeyboard) {
  if (!popupMenu_) return;
  if (byKeyboard) {
    // From the keyboard the menu opens under the focused control, else at the corner.
    x = 0;
    y = 0;
    if (const TControl* focused = ActiveControl()) {
      x = focused->Left();
      y = focused->Top() + focused->Height();
    }
  }
  popupMenu_->Popup(x, y);
}

// True means the key is used up: DecideKey then reports ShortCut and no character is routed. Tab
// counts as used even when no control could take the focus.
bool TForm::KeyPressed(TKey key, unsigned shift) {
  if (IsTabKey(key, shift)) {
    SelectNext((shift & ssShift) != 0);
    return true;
  }
  if (IsContextMenuKey(key, shift)) {
    ContextMenuRequested(0, 0, true);
    return true;
  }
  const std::optional<TShortCut> shortCut = ShortCutOf(key, shift);
  // The tests run left to right, so neither an empty shortCut nor a form without a menu is
  // dereferenced.
  return shortCut && popupMenu_ && popupMenu_->IsShortCut(*shortCut);
}

TMenuKey TForm::MenuKeyPressed(TKey key, unsigned shift, TMenuPlace place) {
  // A shortcut runs once the menu has closed; the context-menu keys are the open menu's.
  const std::optional<TShortCut> shortCut = ShortCutOf(key, shift);
  if (!IsContextMenuKey(key, shift) && shortCut && popupMenu_ && popupMenu_->IsShortCut(*shortCut)) {
    return TMenuKey::ShortCut;
  }
  return MenuKeyOf(key, shift, place);
}

int TForm::ClientWidth() const { return native_->ClientBounds().Width; }
int TForm::ClientHeight() const { return native_->ClientBounds().Height; }
int TForm::Width() const { return native_->OuterBounds().Width; }
int TForm::Height() const { return native_->OuterBounds().Height; }
int TForm::Left() const { return native_->OuterBounds().Left; }
int TForm::Top() const { return native_->OuterBounds().Top; }

void TForm::Show() {
  // Centring is asked for on the first Show only, so a form closed and shown again is not centred
  // anew.
  native_->Show(!shownOnce_ && def_.Position == TPosition::ScreenCenter);
  shownOnce_ = true;
}

bool TForm::Visible() const { return native_->Visible(); }

// Closing hides the window and destroys nothing, so the form can be shown again; closing the main
// form also terminates the application.
void TForm::Close() {
  native_->Hide();
  if (Native::ActiveWindow() == native_->Id()) Native::WindowActivated(nullptr);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

TControl* TForm::ActiveControl() const {
  for (const auto& control : controls_) {
    if (control->Focused()) return control.get();
  }
  return nullptr;
}

// Tries each control in tab order once, starting next to the focused one and ending with that one
// itself, and changes nothing when none can take the focus.
void TForm::SelectNext(bool backwards) {
  const std::vector<TControl*> order = TabOrder();
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  int current = -1;
  for (int i = 0; i < count; ++i) {
    if (order[static_cast<size_t>(i)]->Focused()) current = i;
  }
  for (int step = 1; step <= count; ++step) {
    // Without a focused control the walk starts at the first, or at the last when going backwards.
    // The added count keeps the remainder from being negative: of 3 controls, one step back from 0
    // gives (-1 % 3 + 3) % 3 = 2.
    const int next = current < 0 ? (backwards ? count - step : step - 1)
                                 : ((current + (backwards ? -step : step)) % count + count) % count;
    TControl* control = order[static_cast<size_t>(next)];
    if (control->CanFocus()) {
      control->SetFocus();
      return;
    }
  }
}

// A report is passed on only to a combo box whose window matches; Picked then drops it if the
// selection has not moved.
void TForm::SelectionChanged(TNativeControl* control) {
  for (const auto& candidate : controls_) {
    auto* list = dynamic_cast<TComboBox*>(candidate.get());
    if (list != nullptr && list->Native() == control) list->Picked();
  }
}

void TForm::TextChanged(TNativeControl* control) {
  for (const auto& candidate : controls_) {
    auto* edit = dynamic_cast<TEdit*>(candidate.get());
    if (edit != nullptr && edit->Native() == control) edit->Edited();
  }
}

// A window that matches no control leaves target null; the key still goes through the shortcuts
// and the form's own preview.
TKeyDecision TForm::KeyEvent(TNativeControl* control, const TKeyEvent& event) {
  TControl* target = nullptr;
  for (const auto& candidate : controls_) {
    if (candidate->Native() == control) target = candidate.get();
  }
  return DecideKey(target, event);
}

// Shortcuts come before typed characters. If the handlers leave '5' as it is, the result is Typed;
// if they turn ',' into '.', it is Replaced and carries '.'; if they set '\0', it is Swallowed.
TKeyDecision TForm::DecideKey(TControl* target, const TKeyEvent& event) {
  if (event.Key != TKey::Other && KeyPressed(event.Key, event.Shift)) return {TKeyAction::ShortCut};
  const char key = Native::TypedCharacter(event.Code, event.Shift);
  // A key that types nothing must leave here, since '\0' coming back from RouteKeyPress means that
  // a handler swallowed the character.
  if (key == '\0') return {TKeyAction::PassOn};
  const char routed = RouteKeyPress(target, key);
  if (routed == '\0') return {TKeyAction::Swallowed};
  return {routed == key ? TKeyAction::Typed : TKeyAction::Replaced, routed};
}

// Never returns. Loaded relies on that: after its check for a list or edit, it uses one of the two
// pointers without testing again. The name is printed with its length because a string_view need
// not end in '\0'.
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
    // An empty handler is normal and gives an empty event; calling For on it would throw. Only a
    // handler that is set yet yields no event belongs to another form class.
    auto bound = handler ? handler.For(*this) : decltype(handler.For(*this)){};
    if (handler && !bound) DefinitionError("handler of another form class for", event);
    return bound;
  };
  OnCreate = bind(def_.OnCreate, "OnCreate");
  OnActivate = bind(def_.OnActivate, "OnActivate");
  OnKeyPress = bind(def_.OnKeyPress, "OnKeyPress");
  for (size_t i = 0; i < def_.Controls.size(); ++i) {
    const TControlDef& row = def_.Controls[i];
    // Row i and control i belong together because CreateControls adds one control per row, in row
    // order.
    TControl& control = *controls_[i];
    if (row.Field && !row.Field.Assign(*this, control)) DefinitionError("field of another class for", row.Name);
    if (row.OnKeyPress) control.OnKeyPress = bind(row.OnKeyPress, row.Name);
    if (row.OnChange) {
      auto* list = dynamic_cast<TComboBox*>(&control);
      auto* edit = dynamic_cast<TEdit*>(&control);
      if (list == nullptr && edit == nullptr) DefinitionError("OnChange on a control that is no list or edit:", row.Name);
      (list != nullptr ? list->OnChange : edit->OnChange) = bind(row.OnChange, row.Name);
    }
  }
  if (popupMenu_) BindMenuItems(def_.PopupMenu, popupMenu_->Root());
}

// Walks rows and live items in step, so each live menu must hold its items in the order and number
// of its rows. The recursion ends at a row without a sub-menu.
void TForm::BindMenuItems(std::span<const TMenuItemDef> rows, const TMenuItem& menu) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const TMenuItemDef& row = rows[i];
    TMenuItem& item = *menu.Items()[i];
    if (row.Field && !row.Field.Assign(*this, item)) DefinitionError("menu item field of another class for", row.Name);
    if (row.OnClick) {
      item.OnClick = row.OnClick.For(*this);
      if (!item.OnClick) DefinitionError("handler of another form class for", row.Name);
    }
    BindMenuItems(row.Items, item);
  }
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::DoActivate() {
  if (OnActivate) OnActivate(this);
}

// Both handlers change this local copy by reference, so the control's handler sees what the form's
// left: 'a' turned into 'A' by the form arrives as 'A'. A '\0' from the form stops the key before
// the control.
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
    // Scaling works on a copy, so the definition keeps its design units and can be scaled again
    // for another form.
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
  // The stable sort keeps rows of equal TabOrder in row order. Rows with TabOrder 2, -1 and 0 give
  // the third control, then the first; the second is left out.
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [this](size_t a, size_t b) { return def_.Controls[a].TabOrder < def_.Controls[b].TabOrder; });
  std::vector<TControl*> order;
  for (const size_t i : tabbed) order.push_back(controls_[i].get());
  return order;
}

// ---- hints ----

namespace {

// The first of the rectangles the other one overlaps, null when none.
const TRect* FirstOverlapped(const TRect& r, std::span<const TRect> others) {
  for (const TRect& o : others) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    if (r.Left < o.Left + o.Width && o.Left < r.Left + r.Width && r.Top < o.Top + o.Height &&
        o.Top < r.Top + r.Height) {
      return &o;
    }
  }
  return nullptr;
}

}  // namespace

// Prefers a place below the pointer, moved down past captions, then one above it, moved up past
// them. At 96 ppi with the pointer at y 500, a hint 20 high starts at 520; a caption from 510 to
// 540 in its way moves it to 542.
TRect PlaceHint(const TRect& screen, int pointerX, int pointerY, int width, int height, std::span<const TRect> captions,
                int ppi) {
  const TDesignScale scale{ppi, 96};
  TRect hint{0, pointerY + scale(20), std::min(width, screen.Width), height};
  // The width is already cut to the screen's, so both edges fit: on a screen 1920 wide from 0, a
  // hint 100 wide with the pointer at 1900 starts at 1820.
  hint.Left = std::max(screen.Left, std::min(pointerX, screen.Left + screen.Width - hint.Width));
  const int gap = scale(2);
  // Each move goes past a caption's far edge, so no caption is met twice.
  while (const TRect* caption = FirstOverlapped(hint, captions)) hint.Top = caption->Top + caption->Height + gap;
  // On a screen ending at 1080, a pointer at 1070 would put a hint 20 high at 1090, so it goes
  // above instead, to 1070 - 4 - 20 = 1046.
  if (hint.Top + height > screen.Top + screen.Height) {
    hint.Top = pointerY - scale(4) - height;
    while (const TRect* caption = FirstOverlapped(hint, captions)) hint.Top = caption->Top - gap - height;
  }
  // Staying on the screen outranks keeping clear of captions. The outer max makes a hint taller
  // than the screen start at the screen's top.
  hint.Top = std::max(screen.Top, std::min(hint.Top, screen.Top + screen.Height - height));
  return hint;
}
