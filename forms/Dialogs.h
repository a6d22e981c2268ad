// Standard dialogs.
#pragma once

#include <span>
#include <string_view>

#include "forms/Backend.h"

// Shows the text in a modal box with one OK button and no icon, centred on the
// screen and titled with the application's title; where the backend draws the box
// itself, in the settings' message font (TextFont's for text beyond ASCII). Returns
// when the box is closed; meanwhile the other windows take no input.
void ShowMessage(std::string_view text);

// Shows a page of help in a modal box titled title, drawn in the active form's font
// and colour (scaled to the screen as the form is), sized to its text, centred on the
// screen, with one OK button; Enter, Esc or the button closes it, and the form is
// active again. Returns when the box is closed; meanwhile the other windows take no
// input. Each line is laid out by LayOutHelp.
void ShowHelp(std::string_view title, std::span<const std::string_view> lines);

// The help box's client area for the lines in the font (as drawn) on a form of the
// colour, at the screen's resolution (ppi; sizes designed at 96 are scaled to it):
//   "key<TAB>what it does"  a row: the key in a first column, what it does in a second
//                           one, which starts at the widest key plus two font heights;
//   an empty line           a gap of half a line;
//   any other line          a heading, grey and underlined as the window's captions.
// Rows and headings are one line high each (the font's line height), from a margin of
// 12 pixels. A piece of text holding characters beyond ASCII is measured and drawn in
// the family the settings give for such text (TextFont); where that font's line is
// taller, its row is as tall and the row's pieces stand centred in it. The OK button
// (75 x 23, in the font) is centred 14 below the last line and 12 above the foot. The
// box is at least 150 wide and as wide as the widest line with the margins. Only the
// first tab of a line splits it.
TTextBoxLayout LayOutHelp(std::span<const std::string_view> lines, const TFont& font, TColor color, int ppi);
