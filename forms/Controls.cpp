// The toolkit-independent part of the controls: what a label does with a new
// caption, and what the list reads of its entries.
#include "forms/Controls.h"

TControl::TControl(TForm& parent, const TControlDef& def) : parent_(parent), name_(def.Name), font_(def.Font) {}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  ShowCaption();
  // The label sizes itself to its text; an empty caption keeps the height of a line.
  const int width = caption_.empty() ? canvas_.TextWidth(" ") : canvas_.TextWidth(caption_);
  SetBounds(Left(), Top(), width, canvas_.TextHeight());
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index)] : std::string();
}
