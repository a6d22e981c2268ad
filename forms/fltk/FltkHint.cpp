// The hint over FLTK: shown as a desktop tool-tip is, on one line in the form's
// own font, where the core places it (on the screen, clear of the form's captions).
// FLTK's tool-tip would wrap the text at 400 pixels in its own 14-pixel font; its
// enter and exit hooks are taken over, and the hint keeps FLTK's delays, colours and
// its record of the widget the pointer rests on.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include <string>

#include "forms/Screen.h"
#include "forms/fltk/FltkNative.h"

namespace {

class HintWindow : public Fl_Menu_Window {
 public:
  HintWindow() : Fl_Menu_Window(1, 1) {
    set_override();
    set_tooltip_window();
    end();
  }

  // Shows the text by the pointer, on the screen the pointer is on, clear of the
  // form's captions (PlaceHint).
  void ShowAt(const std::string& text, const TFont& font, int pointerX, int pointerY, const Fl_Window& form) {
    text_ = text;
    font_ = font;
    const int width = Native::TextWidth(font_, text_) + 2 * kHintMargin;
    const int height = Native::TextHeight(font_) + 2 * kHintMargin;
    TRect screen;
    Fl::screen_xywh(screen.Left, screen.Top, screen.Width, screen.Height, pointerX, pointerY);
    const TRect place =
        PlaceHint(screen, pointerX, pointerY, width, height, CaptionsOnScreen(form), ScreenPixelsPerInch());
    resize(place.Left, place.Top, place.Width, place.Height);
    redraw();
    show();
  }

  void draw() override {
    draw_box(FL_BORDER_BOX, 0, 0, w(), h(), Fl_Tooltip::color());
    SelectFont(font_);
    fl_color(Fl_Tooltip::textcolor());
    fl_draw(text_.data(), static_cast<int>(text_.size()), kHintMargin, kHintMargin + FontAscent());
  }

 private:
  std::string text_;
  TFont font_;
};

HintWindow* gHint = nullptr;
Fl_Widget* gEntered = nullptr;  // the widget the pointer rests on, when it shows a hint

void ShowHint(void*) {
  if (gEntered == nullptr) return;
  const Fl_Widget* owner = gEntered;
  while (owner->tooltip() == nullptr) owner = owner->parent();
  const auto* form = dynamic_cast<const FormWindow*>(gEntered->top_window());
  if (form == nullptr) return;
  if (gHint == nullptr) gHint = new HintWindow;  // kept to exit, like FLTK's own
  gHint->ShowAt(owner->tooltip(), form->HintFont(), Fl::event_x_root(), Fl::event_y_root(), *form);
}

void HideHint() {
  Fl::remove_timeout(ShowHint);
  if (gHint != nullptr) gHint->hide();
}

void EnterWidget(Fl_Widget* widget) {
  const Fl_Widget* owner = widget;
  while (owner != nullptr && owner->tooltip() == nullptr) owner = owner->parent();
  if (owner == nullptr || !Fl_Tooltip::enabled() || (gHint != nullptr && widget == gHint)) {
    gEntered = nullptr;
    HideHint();
    return;
  }
  if (widget == gEntered) return;
  // Moving on from a shown hint shows the next one sooner.
  const bool showing = gHint != nullptr && gHint->visible();
  HideHint();
  gEntered = widget;
  Fl_Tooltip::current(widget);
  Fl::add_timeout(showing ? Fl_Tooltip::hoverdelay() : Fl_Tooltip::delay(), ShowHint);
}

void ExitWidget(Fl_Widget* /*widget*/) {
  gEntered = nullptr;
  HideHint();
}

}  // namespace

void UseFormHints() {
  Fl_Tooltip::enable(1);
  Fl_Tooltip::enter = EnterWidget;
  Fl_Tooltip::exit = ExitWidget;
}

Fl_Window* ShownHint() { return gHint != nullptr && gHint->visible() ? gHint : nullptr; }
