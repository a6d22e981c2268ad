// The message box and the help box: titled with the application's title or their
// own, in the program's message font or the form's, and the window active before
// them active again once they are closed.
#include "forms/Dialogs.h"

#include <algorithm>
#include <string>

#include "forms/Application.h"
#include "forms/Screen.h"
#include "forms/Settings.h"

namespace {

// The program's active window when a box opens, as a form if it is a visible one.
TForm* VisibleOwner(TWindowId active) {
  TForm* owner = TForm::OfWindow(active);
  return owner != nullptr && owner->Visible() ? owner : nullptr;
}

// Makes the window that was active before the box active again.
void Reactivate(TForm* owner, TWindowId previous) {
  if (owner != nullptr && Native::ActiveWindow() != previous) {
    owner->Native()->Activate();
    Native::WindowActivated(previous);
  }
}

}  // namespace

void ShowMessage(std::string_view text) {
  const std::string title = Application != nullptr ? Application->Title() : std::string();
  const TWindowId previous = Native::ActiveWindow();
  TForm* owner = VisibleOwner(previous);
  const TFont font = TextFont(DrawnFont(TDesignScale{ScreenPixelsPerInch(), 96}(FormSettings().MessageFont)), text);
  Native::ShowMessageBox(title, text, font, owner != nullptr ? owner->Native() : nullptr);
  Reactivate(owner, previous);
}

void ShowHelp(std::string_view title, std::span<const std::string_view> lines) {
  TWindowId previous = Native::ActiveWindow();
  TForm* owner = VisibleOwner(previous);
  // Chosen in a menu, the help comes while the menu's window may still count as the
  // active one: its form is then the main form.
  if (TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
      owner == nullptr && main != nullptr && main->Visible()) {
    owner = main;
    previous = main->Native()->Id();
  }
  // The form's font is scaled already; without a form, the message box's font on white.
  const TFont font =
      DrawnFont(owner != nullptr ? owner->Font() : TDesignScale{ScreenPixelsPerInch(), 96}(FormSettings().MessageFont));
  const TColor color = owner != nullptr ? owner->Color() : clWhite;
  const TTextBoxLayout layout = LayOutHelp(lines, font, color, ScreenPixelsPerInch());
  Native::ShowTextBox(title, layout, owner != nullptr ? owner->Native() : nullptr);
  Reactivate(owner, previous);
}

TTextBoxLayout LayOutHelp(std::span<const std::string_view> lines, const TFont& font, TColor color, int ppi) {
  const TDesignScale scale{ppi, 96};
  const int margin = scale(12), gap = scale(14), buttonWidth = scale(75), buttonHeight = scale(23);
  const int lineHeight = Native::TextHeight(font);
  const int columnGap = 2 * font.Height;
  TFont heading = font;
  heading.Color = clGray;
  heading.Underline = true;

  int keyWidth = 0;
  for (const std::string_view line : lines) {
    const size_t tab = line.find('\t');
    if (tab != std::string_view::npos) keyWidth = std::max(keyWidth, Native::TextWidth(font, line.substr(0, tab)));
  }
  const int secondColumn = margin + keyWidth + columnGap;

  TTextBoxLayout layout;
  layout.Color = color;
  layout.ButtonFont = font;
  int y = margin, right = margin;
  // Each piece measured in the font it is drawn in, which may be another than the line's.
  const auto add = [&](std::string_view text, int x, const TFont& lineFont) {
    const TFont pieceFont = TextFont(lineFont, text);
    const int width = Native::TextWidth(pieceFont, text);
    layout.Texts.push_back({std::string(text), TRect{x, y, width, Native::TextHeight(pieceFont)}, pieceFont});
    right = std::max(right, x + width);
  };
  for (const std::string_view line : lines) {
    const size_t tab = line.find('\t');
    if (line.empty()) {
      y += lineHeight / 2;
      continue;
    }
    const size_t first = layout.Texts.size();
    if (tab == std::string_view::npos) {
      add(line, margin, heading);
    } else {
      add(line.substr(0, tab), margin, font);
      add(line.substr(tab + 1), secondColumn, font);
    }
    // A piece in a font of taller lines makes its row as tall; the row's pieces stand
    // centred in it.
    const auto pieces = std::span(layout.Texts).subspan(first);
    int rowHeight = lineHeight;
    for (const TTextBoxPiece& piece : pieces) rowHeight = std::max(rowHeight, piece.Bounds.Height);
    for (TTextBoxPiece& piece : pieces) piece.Bounds.Top += (rowHeight - piece.Bounds.Height) / 2;
    y += rowHeight;
  }
  layout.ClientWidth = std::max({right + margin, buttonWidth + 2 * margin, scale(150)});
  layout.ClientHeight = y + gap + buttonHeight + margin;
  layout.Button = TRect{(layout.ClientWidth - buttonWidth) / 2, y + gap, buttonWidth, buttonHeight};
  return layout;
}
