// The message box over FLTK: a small modal window of its own.
#include <FL/Fl.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "forms/Screen.h"
#include "forms/fltk/FltkNative.h"

namespace {

// One line of text drawn as it stands (a label would read '@' as a symbol).
class MessageText : public Fl_Widget {
 public:
  MessageText(int x, int y, int w, int h, std::string text, const TFont& font)
      : Fl_Widget(x, y, w, h), text_(std::move(text)), font_(font) {
    // Kept as the (undrawn) label too, so tools that inspect widgets can read it.
    copy_label(text_.c_str());
    labeltype(FL_NO_LABEL);
  }
  void draw() override {
    SelectFont(font_);
    fl_color(FltkColor(font_.Color));
    fl_draw(text_.data(), static_cast<int>(text_.size()), x(), y() + FontAscent());
  }

 private:
  std::string text_;
  TFont font_;
};

}  // namespace

void Native::ShowMessageBox(std::string_view title, std::string_view text, const TFont& font,
                            TNativeForm* /*owner*/) {
  fl_open_display();
  // Sizes as designed at 96 pixels per inch, scaled to the screen.
  const TDesignScale scale{ScreenPixelsPerInch(), 96};
  const std::string message(text);

  const int margin = scale(12), buttonWidth = scale(75), buttonHeight = scale(23), gap = scale(14);
  const int textWidth = Native::TextWidth(font, message);
  const int textHeight = Native::TextHeight(font);
  const int width = std::max({textWidth + 2 * margin, buttonWidth + 2 * margin, scale(150)});
  const int height = margin + textHeight + gap + buttonHeight + margin;

  Fl_Window box(width, height);
  box.copy_label(std::string(title).c_str());
  box.begin();
  MessageText label(margin, margin, width - 2 * margin, textHeight, message, font);
  Fl_Return_Button ok((width - buttonWidth) / 2, height - margin - buttonHeight, buttonWidth, buttonHeight, "OK");
  ok.labelfont(FltkFont(font));
  ok.labelsize(font.Height);
  ok.callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  box.end();

  CentreOnScreen(box);
  box.size_range(width, height, width, height);
  // Modal: the other windows take no input while it is open.
  box.set_modal();
  box.show();
  CentreOnScreen(box);
  ok.take_focus();
  while (box.shown()) Fl::wait();
}
