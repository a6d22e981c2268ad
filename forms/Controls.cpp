// The controls: what each does with its window, the same over every toolkit.
#include "forms/Controls.h"

#include <algorithm>

#include "forms/Backend.h"
#include "forms/Form.h"
#include "forms/Settings.h"

TFormsCounters& FormsCounters() {
  static TFormsCounters counters;
  return counters;
}

namespace {

void CountWrite(const std::string& control) {
  TFormsCounters& counters = FormsCounters();
  ++counters.Writes;
  ++counters.WritesTo[control];
}

}  // namespace

// ---- TCanvas ----

int TCanvas::TextWidth(std::string_view text) const {
  ++FormsCounters().Measures;
  return Native::TextWidth(DrawnFont(font_), text);
}

int TCanvas::TextHeight() const {
  ++FormsCounters().Measures;
  return Native::TextHeight(DrawnFont(font_));
}

// ---- TControl ----

TControl::TControl(TForm& parent, const TControlDef& def) : parent_(parent), name_(def.Name), font_(def.Font) {
  const TNativeControlSetup setup{.Class = def.Class,
                                  .Bounds = {def.Left, def.Top, def.Width, def.Height},
                                  .Font = DrawnFont(font_),
                                  .FormColor = parent.Color(),
                                  .Flat = !parent.Ctl3D(),
                                  .AutoSelect = def.AutoSelect,
                                  .Items = def.Items,
                                  .ItemHeight = def.ItemHeight};
  native_ = &parent.native_->AddControl(setup);
}

int TControl::Left() const { return native_->Bounds().Left; }
int TControl::Top() const { return native_->Bounds().Top; }
int TControl::Width() const { return native_->Bounds().Width; }
int TControl::Height() const { return native_->Bounds().Height; }

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void TControl::SetBounds(int left, int top, int width, int height) {
  CountWrite(name_);
  native_->SetBounds({left, top, width, height});
}

bool TControl::CanFocus() const { return native_->CanFocus(); }

bool TControl::Focused() const { return native_->Focused(); }

void TControl::SetFocus() {
  if (CanFocus()) native_->SetFocus();
}

// ---- TLabel ----

TLabel::TLabel(TForm& parent, const TControlDef& def) : TControl(parent, def) {
  // Like every caption change, the defined caption sizes the label to its text.
  SetCaption(def.Text);
}

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  // A caption of several lines has each centred; one line starts at the left edge.
  const std::vector<std::string_view> lines = TextLines(caption_);
  native_->SetCentred(lines.size() > 1);
  CountWrite(name_);
  native_->SetText(caption_);
  // The label sizes itself to its text, its widest line by as many lines as it has; an
  // empty caption keeps the size of a blank line.
  int width = 0;
  for (const std::string_view line : lines) width = std::max(width, canvas_.TextWidth(line));
  if (caption_.empty()) width = canvas_.TextWidth(" ");
  SetBounds(Left(), Top(), width, static_cast<int>(lines.size()) * canvas_.TextHeight());
}

void TLabel::SetFont(const TFont& designed) {
  // The same font again changes nothing.
  if (parent_.DesignScale()(designed) == font_) return;
  font_ = parent_.DesignScale()(designed);
  CountWrite(name_);
  native_->SetFont(DrawnFont(font_));
  SetCaption(caption_);
}

// ---- TEdit ----

TEdit::TEdit(TForm& parent, const TControlDef& def) : TControl(parent, def), autoSelect_(def.AutoSelect) {
  SetText(def.Text);
}

std::string TEdit::Text() const { return native_->Text(); }

void TEdit::SetText(std::string_view text) {
  // Set first: a backend that reports the program's own change finds nothing new.
  text_ = text;
  CountWrite(name_);
  native_->SetText(text);
}

void TEdit::Edited() {
  std::string now = native_->Text();
  if (now == text_) return;
  text_ = std::move(now);
  if (OnChange) OnChange(this);
}

void TEdit::SetSelection(size_t from, size_t to) {
  const size_t size = native_->Text().size();
  to = std::min(to, size);
  CountWrite(name_);
  native_->SetSelection(std::min(from, to), to);
}

void TEdit::SetFont(const TFont& designed) {
  if (parent_.DesignScale()(designed) == font_) return;
  font_ = parent_.DesignScale()(designed);
  CountWrite(name_);
  native_->SetFont(DrawnFont(font_));
}

// ---- TComboBox ----

TComboBox::TComboBox(TForm& parent, const TControlDef& def)
    : TControl(parent, def), items_(def.Items.begin(), def.Items.end()) {
  SetItemIndex(def.ItemIndex);
}

void TComboBox::SetItems(std::vector<std::string> items, int index) {
  // The same entries again are left as they are (the native list is not rebuilt).
  if (items != items_) {
    items_ = std::move(items);
    CountWrite(name_);
    native_->SetItems(items_);
  }
  SetItemIndex(index);
}

int TComboBox::ItemIndex() const { return native_->ItemIndex(); }

void TComboBox::SetItemIndex(int index) {
  // Anything but one of the entries selects none.
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  CountWrite(name_);
  native_->SetItemIndex(selected_);
}

void TComboBox::Picked() {
  // A desktop may report a key that found the selection at an end; only a move is told.
  const int now = ItemIndex();
  if (now == selected_) return;
  selected_ = now;
  if (OnChange) OnChange(this);
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index)] : std::string();
}
