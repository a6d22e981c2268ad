// FLTK widgets behind the form layer's controls, and the controls' methods.
#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/fltk/FltkNative.h"

// Base of every widget that stands behind a control.
class ControlWidget {
 public:
  ControlWidget(Fl_Widget* self, TControl& control) : native{self, &control} {}
  virtual ~ControlWidget() = default;
  TNativeControl native;

 protected:
  // Routes a typed character through the form and then the control. Returns 1
  // when the key was consumed (discarded or replaced), 0 when it should go on to
  // the widget's own handling unchanged.
  int RouteTyped(Fl_Input* input) {
    const char key = TypedCharacter();
    if (key == '\0') return -1;
    TControl& control = *native.Control;
    const char routed = control.Parent().RouteKeyPress(&control, key);
    if (routed == '\0') return 1;
    if (routed != key && input != nullptr) {
      input->replace(input->position(), input->mark(), &routed, 1);
      return 1;
    }
    return 0;
  }
};

TNativeControl* NativeOf(Fl_Widget* widget) {
  auto* control = dynamic_cast<ControlWidget*>(widget);
  return control != nullptr ? &control->native : nullptr;
}

char TypedCharacter() {
  if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return '\0';
  switch (Fl::event_key()) {
    case FL_Enter:
    case FL_KP_Enter:
      return '\r';
    case FL_Escape:
      return '\x1b';
    case FL_BackSpace:
      return '\b';
    case FL_Tab:
      return '\0';
    default:
      break;
  }
  if (Fl::event_length() <= 0) return '\0';
  const char first = Fl::event_text()[0];
  // Other control codes (Delete comes as 127) are editing keys, not typed text.
  const auto code = static_cast<unsigned char>(first);
  if (code < 32 || code == 127) return '\0';
  return first;
}

namespace {

// A label: text on one line over a background in the form's colour.
class LabelWidget : public Fl_Widget, public ControlWidget {
 public:
  LabelWidget(TLabel& label, const TControlDef& def)
      : Fl_Widget(def.Left, def.Top, def.Width, def.Height), ControlWidget(this, label), label_(label) {
    clear_visible_focus();
  }

  void draw() override {
    const TFont& font = label_.Font();
    fl_color(FltkColor(label_.Parent().Color()));
    fl_rectf(x(), y(), w(), h());
    SelectFont(font);
    fl_color(FltkColor(font.Color));
    const std::string& text = label_.Caption();
    const int baseline = y() + FontAscent();
    fl_draw(text.data(), static_cast<int>(text.size()), x(), baseline);
    if (font.Underline && !text.empty()) {
      // One pixel thick at the designed sizes, thicker as the font is scaled up.
      const int width = static_cast<int>(fl_width(text.data(), static_cast<int>(text.size())));
      const int thickness = std::max(1, font.Height / 13);
      fl_rectf(x(), baseline + 1, width, thickness);
    }
  }

  int handle(int event) override {
    // Labels show the hint but take no focus and no keys.
    if (event == FL_ENTER || event == FL_LEAVE || event == FL_MOVE) return 1;
    return 0;
  }

 private:
  TLabel& label_;
};

class EditWidget : public Fl_Input, public ControlWidget {
 public:
  EditWidget(TEdit& edit, const TControlDef& def)
      : Fl_Input(def.Left, def.Top, def.Width, def.Height), ControlWidget(this, edit), edit_(edit) {}

  int handle(int event) override {
    if (event == FL_KEYBOARD) {
      const int routed = RouteTyped(this);
      if (routed == 1) return 1;  // discarded or replaced
      if (routed == 0) {
        // A typed character the handlers let through. Keys the field has no use
        // for (Enter, Esc) are swallowed too: they were routed once already.
        Fl_Input::handle(event);
        return 1;
      }
      return Fl_Input::handle(event);  // editing keys: arrows, Delete, shortcuts
    }
    if (event == FL_PASTE) {
      // Pasted text goes in as it stands: Fl_Input would drop trailing blanks and
      // line ends, but the field's text is only judged when it is read.
      if (Fl::event_length() > 0) replace(position(), mark(), Fl::event_text(), Fl::event_length());
      return 1;
    }
    const int result = Fl_Input::handle(event);
    if (event == FL_FOCUS && !edit_.AutoSelect()) {
      // Focusing the field leaves its text unselected, the caret at the end.
      position(size());
    }
    return result;
  }

 private:
  TEdit& edit_;
};

class ComboWidget : public Fl_Choice, public ControlWidget {
 public:
  ComboWidget(TComboBox& combo, const TControlDef& def)
      : Fl_Choice(def.Left, def.Top, def.Width, def.Height), ControlWidget(this, combo) {}

  // Shows the entries as plain text (add() would read '/', '&' and '_' as menu syntax).
  void SetEntries(const std::vector<std::string>& entries) {
    menu_.clear();
    for (const std::string& entry : entries) {
      Fl_Menu_Item item{};
      item.text = entry.c_str();
      menu_.push_back(item);
    }
    menu_.push_back(Fl_Menu_Item{});  // terminator
    menu(menu_.data());
  }

  void draw() override {
    // Fl_Choice draws every list sunken, whatever its box. With the 3-D look off the
    // list is drawn flat like the edit: a one-pixel frame round the white field, the
    // button and its arrow just inside, placed and sized as Fl_Choice does.
    if (box() != FL_BORDER_BOX) {
      Fl_Choice::draw();
      return;
    }
    draw_box(FL_BORDER_BOX, color());
    const int dx = Fl::box_dx(FL_BORDER_BOX), dy = Fl::box_dy(FL_BORDER_BOX);
    const int buttonH = h() - 2 * dy, buttonW = std::min(buttonH, 20);
    const int buttonX = x() + w() - buttonW - dx, buttonY = y() + dy;
    draw_box(FL_UP_BOX, buttonX, buttonY, buttonW, buttonH, color());
    const int side = std::max(1, (buttonW - 4) / 3);
    const int arrowX = buttonX + (buttonW - 2 * side - 1) / 2, arrowY = buttonY + (buttonH - side - 1) / 2;
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_polygon(arrowX, arrowY, arrowX + side, arrowY + side, arrowX + 2 * side, arrowY);
    if (const Fl_Menu_Item* selected = mvalue()) {
      const int textX = x() + dx, textY = y() + dy + 1, textW = w() - buttonW - 2 * dx, textH = buttonH - 2;
      fl_push_clip(textX, textY, textW, textH);
      selected->draw(textX, textY, textW, textH, this, Fl::focus() == this);
      fl_pop_clip();
    }
  }

  int handle(int event) override {
    if (event == FL_KEYBOARD) {
      const int routed = RouteTyped(nullptr);
      if (routed == 1) return 1;
      if (routed == -1 && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
        // Up and Down step through the entries without opening the list.
        const int key = Fl::event_key();
        if (key == FL_Up || key == FL_Down) {
          // size() counts the terminating item too.
          const int next = value() + (key == FL_Up ? -1 : 1);
          if (next >= 0 && next < size() - 1) {
            value(next);
            do_callback();
          }
          return 1;
        }
      }
      if (routed == 0) {
        Fl_Choice::handle(event);
        return 1;  // routed already: no second trip through the window
      }
    }
    return Fl_Choice::handle(event);
  }

 private:
  std::vector<Fl_Menu_Item> menu_;
};

void ApplyFont(Fl_Input* input, const TFont& font) {
  input->textfont(FltkFont(font));
  input->textsize(FltkFontSize(font));
  input->textcolor(FltkColor(font.Color));
}

Fl_Boxtype FieldBox(const TForm& form) { return form.Ctl3D() ? FL_DOWN_BOX : FL_BORDER_BOX; }

void RedrawForm(TControl& control) {
  if (Fl_Window* window = control.Native()->Widget->window()) window->redraw();
}

}  // namespace

// ---- TCanvas ----

int TCanvas::TextWidth(std::string_view text) const {
  SelectFont(font_);
  return static_cast<int>(fl_width(text.data(), static_cast<int>(text.size())));
}

int TCanvas::TextHeight() const {
  SelectFont(font_);
  return FontAscent() + FontDescent();
}

// ---- TControl ----

TControl::~TControl() = default;  // the widget belongs to the form's window

int TControl::Left() const { return native_->Widget->x(); }
int TControl::Top() const { return native_->Widget->y(); }
int TControl::Width() const { return native_->Widget->w(); }
int TControl::Height() const { return native_->Widget->h(); }

void TControl::SetBounds(int left, int top, int width, int height) {
  RedrawForm(*this);
  native_->Widget->resize(left, top, width, height);
}

bool TControl::CanFocus() const { return native_->Widget->visible_focus() != 0 && native_->Widget->active_r(); }

bool TControl::Focused() const { return Fl::focus() == native_->Widget; }

void TControl::SetFocus() {
  if (CanFocus()) native_->Widget->take_focus();
}

// ---- TLabel ----

TLabel::TLabel(TForm& parent, const TControlDef& def) : TControl(parent, def) {
  auto* widget = new LabelWidget(*this, def);
  native_ = &widget->native;
  // Like every caption change, the defined caption sizes the label to its text.
  SetCaption(def.Text);
}

void TLabel::ShowCaption() {
  // The label draws its caption itself; the form repaints round the old one too.
  RedrawForm(*this);
}

// ---- TEdit ----

TEdit::TEdit(TForm& parent, const TControlDef& def) : TControl(parent, def), autoSelect_(def.AutoSelect) {
  auto* widget = new EditWidget(*this, def);
  native_ = &widget->native;
  widget->box(FieldBox(parent));
  widget->color(FL_WHITE);
  ApplyFont(widget, font_);
  // No limit on the text's length (Fl_Input's is 32767 characters): pasted text
  // stays whole and is judged whole.
  widget->maximum_size(std::numeric_limits<int>::max());
  widget->value(std::string(def.Text).c_str());
}

std::string TEdit::Text() const {
  auto* input = static_cast<EditWidget*>(native_->Widget);
  return std::string(input->value(), static_cast<size_t>(input->size()));
}

void TEdit::SetText(std::string_view text) {
  auto* input = static_cast<EditWidget*>(native_->Widget);
  input->value(text.data(), static_cast<int>(text.size()));
  input->position(input->size());
}

// ---- TComboBox ----

TComboBox::TComboBox(TForm& parent, const TControlDef& def) : TControl(parent, def) {
  auto* widget = new ComboWidget(*this, def);
  native_ = &widget->native;
  widget->box(FieldBox(parent));
  widget->down_box(FieldBox(parent));
  widget->color(FL_WHITE);
  widget->textfont(FltkFont(font_));
  widget->textsize(FltkFontSize(font_));
  widget->textcolor(FltkColor(font_.Color));
  items_.assign(def.Items.begin(), def.Items.end());
  widget->SetEntries(items_);
  SetItemIndex(def.ItemIndex);
}

int TComboBox::ItemIndex() const { return static_cast<ComboWidget*>(native_->Widget)->value(); }

void TComboBox::SetItemIndex(int index) {
  auto* choice = static_cast<ComboWidget*>(native_->Widget);
  if (index >= 0 && index < static_cast<int>(items_.size())) {
    choice->value(index);
  } else {
    choice->value(static_cast<const Fl_Menu_Item*>(nullptr));
  }
}
