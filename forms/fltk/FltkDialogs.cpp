// The message box and the box of laid-out text over FLTK: small modal windows of
// their own.
#include <FL/Fl.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
    const int baseline = y() + FontAscent();
    fl_draw(text_.data(), static_cast<int>(text_.size()), x(), baseline);
    // One pixel below the baseline, a line as thick as the font's size calls for.
    if (font_.Underline) {
      const int thickness = std::max(1, font_.Height / 14);
      fl_rectf(x(), baseline + 1, static_cast<int>(fl_width(text_.data(), static_cast<int>(text_.size()))), thickness);
    }
  }

 private:
  std::string text_;
  TFont font_;
};

// Shows the window modal, centred, with the focus on its button, until it is hidden.
void RunModal(Fl_Window& box, Fl_Widget& button) {
  CentreOnScreen(box);
  box.size_range(box.w(), box.h(), box.w(), box.h());
  // Modal: the other windows take no input while it is open.
  box.set_modal();
  box.show();
  CentreOnScreen(box);
  button.take_focus();
  while (box.shown()) Fl::wait();
}

void HideWindow(Fl_Widget* button, void*) { button->window()->hide(); }

}  // namespace

void Native::ShowMessageBox(std::string_view title, std::string_view text, const TFont& font, TNativeForm* /*owner*/) {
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
  ok.callback(HideWindow);
  box.end();
  RunModal(box, ok);
}

// Esc closes it as it closes any FLTK window (its callback hides it); Enter is the
// return button's.
void Native::ShowTextBox(std::string_view title, const TTextBoxLayout& layout, TNativeForm* /*owner*/) {
  fl_open_display();
  Fl_Window box(layout.ClientWidth, layout.ClientHeight);
  box.copy_label(std::string(title).c_str());
  box.color(FltkColor(layout.Color));
  box.begin();
  std::vector<std::unique_ptr<MessageText>> texts;
  for (const TTextBoxPiece& piece : layout.Texts) {
    texts.push_back(std::make_unique<MessageText>(piece.Bounds.Left, piece.Bounds.Top, piece.Bounds.Width,
                                                  piece.Bounds.Height, piece.Text, piece.Font));
  }
  const TRect& b = layout.Button;
  Fl_Return_Button ok(b.Left, b.Top, b.Width, b.Height, "OK");
  ok.labelfont(FltkFont(layout.ButtonFont));
  ok.labelsize(layout.ButtonFont.Height);
  ok.callback(HideWindow);
  box.end();
  RunModal(box, ok);
  // The button and the texts, destroyed before the window, leave it as they go.
}
