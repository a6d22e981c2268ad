// FLTK widgets behind the form layer's controls.
#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/Screen.h"
#include "forms/fltk/FltkNative.h"

namespace {

// Base of every widget that stands behind a control.
class ControlWidget : public TNativeControl {
 public:
  ControlWidget(Fl_Widget& self, TNativeFormEvents& events) : self_(self), events_(events) {}

  TRect Bounds() const override { return {self_.x(), self_.y(), self_.w(), self_.h()}; }
  void SetBounds(const TRect& r) override {
    RedrawForm();
    self_.resize(r.Left, r.Top, r.Width, r.Height);
  }
  bool CanFocus() const override { return self_.visible_focus() != 0 && self_.active_r(); }
  bool Focused() const override { return Fl::focus() == &self_; }
  void SetFocus() override { self_.take_focus(); }
  void SetHint(std::string_view hint) override { self_.copy_tooltip(std::string(hint).c_str()); }

 protected:
  // The form repaints round the control (what it leaves uncovered too).
  void RedrawForm() {
    if (Fl_Window* window = self_.window()) window->redraw();
  }

  TNativeFormEvents& Events() { return events_; }

 private:
  Fl_Widget& self_;
  TNativeFormEvents& events_;
};

// A label: text on one line over a background in the form's colour.
class LabelWidget : public Fl_Widget, public ControlWidget {
 public:
  LabelWidget(const TNativeControlSetup& setup, TNativeFormEvents& events)
      : Fl_Widget(setup.Bounds.Left, setup.Bounds.Top, setup.Bounds.Width, setup.Bounds.Height),
        ControlWidget(*this, events),
        font_(setup.Font),
        background_(setup.FormColor) {
    clear_visible_focus();
  }

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override {
    text_ = text;
    RedrawForm();
  }
  void SetFont(const TFont& font) override {
    font_ = font;
    RedrawForm();
  }
  void SetCentred(bool centred) override { centred_ = centred; }

  void draw() override {
    fl_color(FltkColor(background_));
    fl_rectf(x(), y(), w(), h());
    SelectFont(font_);
    fl_color(FltkColor(font_.Color));
    const int baseline = y() + FontAscent();
    if (centred_) {
      int top = baseline;
      for (const std::string_view line : TextLines(text_)) {
        const int width = static_cast<int>(fl_width(line.data(), static_cast<int>(line.size())));
        fl_draw(line.data(), static_cast<int>(line.size()), x() + (w() - width) / 2, top);
        top += Native::TextHeight(font_);
      }
      return;
    }
    fl_draw(text_.data(), static_cast<int>(text_.size()), x(), baseline);
    if (font_.Underline && !text_.empty()) {
      // One pixel thick at the designed sizes, thicker as the font is scaled up.
      const int width = static_cast<int>(fl_width(text_.data(), static_cast<int>(text_.size())));
      const int thickness = std::max(1, font_.Height / 13);
      fl_rectf(x(), baseline + 1, width, thickness);
    }
  }

  int handle(int event) override {
    // Labels show the hint but take no focus and no keys.
    if (event == FL_ENTER || event == FL_LEAVE || event == FL_MOVE) return 1;
    return 0;
  }

 private:
  TFont font_;
  TColor background_;
  std::string text_;
  bool centred_ = false;
};

Fl_Boxtype FieldBox(const TNativeControlSetup& setup) { return setup.Flat ? FL_BORDER_BOX : FL_DOWN_BOX; }

class EditWidget : public Fl_Input, public ControlWidget {
 public:
  EditWidget(const TNativeControlSetup& setup, TNativeFormEvents& events)
      : Fl_Input(setup.Bounds.Left, setup.Bounds.Top, setup.Bounds.Width, setup.Bounds.Height),
        ControlWidget(*this, events),
        autoSelect_(setup.AutoSelect) {
    box(FieldBox(setup));
    color(FL_WHITE);
    textfont(FltkFont(setup.Font));
    textsize(setup.Font.Height);
    textcolor(FltkColor(setup.Font.Color));
    // No limit on the text's length (Fl_Input's is 32767 characters): pasted text
    // stays whole and is judged whole.
    maximum_size(std::numeric_limits<int>::max());
    // Every change of the text is told, the user's or not (the core tells them apart).
    when(FL_WHEN_CHANGED);
    callback([](Fl_Widget*, void* self) {
      auto* edit = static_cast<EditWidget*>(self);
      edit->Events().TextChanged(edit);
    }, this);
  }

  std::string Text() const override { return std::string(value(), static_cast<size_t>(size())); }
  void SetText(std::string_view text) override {
    value(text.data(), static_cast<int>(text.size()));
    position(size());
    kept_.reset();
  }
  void SetSelection(size_t from, size_t to) override {
    kept_ = {static_cast<int>(from), static_cast<int>(to)};
    position(kept_->second, kept_->first);
  }
  void SetFont(const TFont& font) override {
    textfont(FltkFont(font));
    textsize(font.Height);
    textcolor(FltkColor(font.Color));
    redraw();
  }

  int handle(int event) override {
    if (event == FL_KEYBOARD || event == FL_PUSH || event == FL_PASTE) kept_.reset();
    if (event == FL_KEYBOARD) {
      if (TypedKey() != '\0') {
        // A typed character the form let through (see DispatchEvent in FltkForm.cpp).
        // Keys the field has no use for (Enter, Esc) are swallowed too: the form
        // has had them.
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
    if (event == FL_FOCUS && kept_) {
      // A selection the program made stands until the user acts in the field.
      position(kept_->second, kept_->first);
    } else if (event == FL_FOCUS && !autoSelect_) {
      // Focusing the field leaves its text unselected, the caret at the end.
      position(size());
    }
    return result;
  }

 private:
  bool autoSelect_;
  std::optional<std::pair<int, int>> kept_;  // the program's selection: from, to
};

class ComboWidget : public Fl_Choice, public ControlWidget {
 public:
  ComboWidget(const TNativeControlSetup& setup, TNativeFormEvents& events)
      : Fl_Choice(setup.Bounds.Left, setup.Bounds.Top, setup.Bounds.Width, setup.Bounds.Height),
        ControlWidget(*this, events),
        entries_(setup.Items.begin(), setup.Items.end()) {
    box(FieldBox(setup));
    down_box(FieldBox(setup));
    color(FL_WHITE);
    textfont(FltkFont(setup.Font));
    textsize(setup.Font.Height);
    textcolor(FltkColor(setup.Font.Color));
    MakeMenu();
    // Fl_Choice calls back when the user picks another entry from the dropped list, and
    // the keys of the closed list below do so too; setting value() never does.
    callback(
        [](Fl_Widget*, void* self) {
          auto* combo = static_cast<ComboWidget*>(self);
          combo->Events().SelectionChanged(combo);
        },
        this);
  }

  void SetItems(std::span<const std::string> items) override {
    entries_.assign(items.begin(), items.end());
    MakeMenu();
    redraw();
  }

  std::string Text() const override { return {}; }
  void SetText(std::string_view /*text*/) override {}
  void SetFont(const TFont& font) override {
    textfont(FltkFont(font));
    textsize(font.Height);
    textcolor(FltkColor(font.Color));
    redraw();
  }
  int ItemIndex() const override { return value(); }
  void SetItemIndex(int index) override {
    if (index >= 0) {
      value(index);
    } else {
      value(static_cast<const Fl_Menu_Item*>(nullptr));
    }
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
    // The button and its arrow as at 96 pixels per inch (at most 20 pixels wide, the
    // arrow 11 wide and 6 high), scaled to the screen.
    const TDesignScale scale{ScreenPixelsPerInch(), 96};
    const int dx = Fl::box_dx(FL_BORDER_BOX), dy = Fl::box_dy(FL_BORDER_BOX);
    const int buttonH = h() - 2 * dy, buttonW = std::min(buttonH, scale(20));
    const int buttonX = x() + w() - buttonW - dx, buttonY = y() + dy;
    draw_box(FL_UP_BOX, buttonX, buttonY, buttonW, buttonH, color());
    const int side = std::min(std::max(1, scale(5)), std::max(1, (buttonW - 4) / 2));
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

  // The entry a key picks in the closed list, as a drop-down list on either desktop
  // does: Up and Down the one before and after, Home and End the first and the last,
  // Page Up and Page Down a page of the dropped list (all its entries) less one back
  // and on, stopping at the ends; none for other keys.
  std::optional<int> EntryAfterKey(int key) const {
    const int count = size() - 1;  // size() counts the terminating item too
    if (count <= 0) return std::nullopt;
    const int page = std::max(1, count - 1);
    const int current = value();
    int next = 0;
    switch (key) {
      case FL_Up:
        next = current - 1;
        break;
      case FL_Down:
        next = current + 1;
        break;
      case FL_Home:
        next = 0;
        break;
      case FL_End:
        next = count - 1;
        break;
      case FL_Page_Up:
        next = current - page;
        break;
      case FL_Page_Down:
        next = current + page;
        break;
      default:
        return std::nullopt;
    }
    return std::clamp(next, 0, count - 1);
  }

  int handle(int event) override {
    if (event == FL_KEYBOARD) {
      const bool typed = TypedKey() != '\0';
      if (!typed && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
        // The keys of a drop-down list pick an entry without opening the list.
        const std::optional<int> next = EntryAfterKey(Fl::event_key());
        if (next) {
          if (*next != value()) {
            value(*next);
            do_callback();
          }
          return 1;
        }
      }
      if (typed) {
        Fl_Choice::handle(event);
        return 1;  // the form has had it: no second trip through the window
      }
    }
    return Fl_Choice::handle(event);
  }

 private:
  // The entries as plain text (add() would read '/', '&' and '_' as menu syntax).
  void MakeMenu() {
    menu_.clear();
    for (const std::string& entry : entries_) {
      Fl_Menu_Item item{};
      item.text = entry.c_str();
      menu_.push_back(item);
    }
    menu_.push_back(Fl_Menu_Item{});  // terminator
    menu(menu_.data());
    value(static_cast<const Fl_Menu_Item*>(nullptr));
  }

  std::vector<std::string> entries_;
  std::vector<Fl_Menu_Item> menu_;
};

}  // namespace

unsigned char TypedCode() {
  unsigned char code = 0;
  switch (Fl::event_key()) {
    case FL_Enter:
    case FL_KP_Enter:
      code = '\r';
      break;
    case FL_Escape:
      code = 0x1B;
      break;
    case FL_BackSpace:
      code = '\b';
      break;
    case FL_Tab:
      code = '\t';
      break;
    default:
      if (Fl::event_length() > 0) code = static_cast<unsigned char>(Fl::event_text()[0]);
      break;
  }
  return code;
}

char TypedKey() { return Native::TypedCharacter(TypedCode(), EventShift()); }

TNativeControl* ControlOfWidget(Fl_Widget* widget) { return dynamic_cast<ControlWidget*>(widget); }

bool InsertTyped(Fl_Widget* widget, char character) {
  auto* edit = dynamic_cast<EditWidget*>(widget);
  if (edit == nullptr) return false;
  edit->replace(edit->position(), edit->mark(), &character, 1);
  return true;
}

std::vector<TRect> CaptionsOnScreen(const Fl_Window& window) {
  std::vector<TRect> captions;
  for (int i = 0; i < window.children(); ++i) {
    const auto* label = dynamic_cast<const LabelWidget*>(window.child(i));
    if (label == nullptr || !label->visible() || label->Text().empty()) continue;
    captions.push_back({window.x() + label->x(), window.y() + label->y(), label->w(), label->h()});
  }
  return captions;
}

Fl_Widget* NativeWidget(const TControl& control) { return dynamic_cast<Fl_Widget*>(control.Native()); }

// Creates the widget inside the window being built (see FltkForm).
TNativeControl& CreateControlWidget(const TNativeControlSetup& setup, TNativeFormEvents& events) {
  switch (setup.Class) {
    case TControlClass::Label:
      return *new LabelWidget(setup, events);
    case TControlClass::Edit:
      return *new EditWidget(setup, events);
    case TControlClass::ComboBox:
      break;
  }
  return *new ComboWidget(setup, events);
}
