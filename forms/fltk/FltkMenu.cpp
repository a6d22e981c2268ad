// Popup menus over FLTK, drawn as a desktop draws them at any resolution: a column
// for the radio and check marks (shown for unchecked items too), the captions, and
// the shortcuts in a column of their own, every measure taken from the menu's font.
// FLTK lays out and runs the menu (keys, pointer, placement on the screen); each
// line is drawn and measured by a label type of the backend's own, which FLTK asks
// for the line's size and calls to draw it.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/fltk/FltkNative.h"

namespace {

// The menu being shown: its lines, its font, and the measures of its columns.
struct OpenMenu {
  std::vector<MenuLine> Lines;
  TFont Font;
  int LineHeight = 0;     // the font's line: ascent and descent
  int ExtraHeight = 0;    // added to the line's height, beyond FLTK's own 4 pixels of leading
  int Mark = 0;           // the side of a mark's box or circle
  int MarkLeft = 0;       // from the line's left to the mark
  int CaptionLeft = 0;    // from the line's left to the caption
  int ShortCutGap = 0;    // at least this much between the longest caption and the shortcuts
  int ShortCutWidth = 0;  // the widest shortcut, 0 when no line has one
};

OpenMenu* gOpen = nullptr;

constexpr auto kMenuLineLabel = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE);

// The line FLTK asks about, known by the caption it was given.
const MenuLine* LineOf(const Fl_Label* label) {
  if (gOpen == nullptr) return nullptr;
  for (const MenuLine& line : gOpen->Lines) {
    if (line.Caption.c_str() == label->value) return &line;
  }
  return nullptr;
}

int TextWidth(const std::string& text) {
  return static_cast<int>(std::ceil(fl_width(text.data(), static_cast<int>(text.size()))));
}

void MeasureLine(const Fl_Label* label, int& w, int& h) {
  const MenuLine* line = LineOf(label);
  if (line == nullptr) {
    w = h = 0;
    return;
  }
  SelectFont(gOpen->Font);
  w = gOpen->CaptionLeft + TextWidth(line->Caption);
  if (gOpen->ShortCutWidth > 0) w += gOpen->ShortCutGap + gOpen->ShortCutWidth;
  h = gOpen->LineHeight + gOpen->ExtraHeight;
}

void DrawMark(const MenuLine& line, int x, int y, Fl_Color ink) {
  const int side = gOpen->Mark;
  // Lines as thick as the font's strokes: one pixel at 96 pixels per inch.
  const int stroke = std::max(1, static_cast<int>(std::lround(side / 11.0)));
  if (line.Mark == MenuLine::TMark::Radio) {
    fl_color(FL_BACKGROUND2_COLOR);
    fl_pie(x, y, side, side, 0.0, 360.0);
    fl_color(ink);
    fl_line_style(FL_SOLID, stroke);
    fl_arc(x, y, side, side, 0.0, 360.0);
    fl_line_style(0);
    if (line.Checked) {
      // The dot: half the circle, centred on whole pixels.
      int dot = side / 2;
      if ((side - dot) % 2 != 0) ++dot;
      fl_pie(x + (side - dot) / 2, y + (side - dot) / 2, dot, dot, 0.0, 360.0);
    }
    return;
  }
  fl_color(FL_BACKGROUND2_COLOR);
  fl_rectf(x, y, side, side);
  fl_color(ink);
  for (int i = 0; i < stroke; ++i) fl_rect(x + i, y + i, side - 2 * i, side - 2 * i);
  if (line.Checked) {
    // The tick: down from the left to a third of the way, then up to the right.
    const double s = side;
    fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, std::max(2, stroke * 2));
    fl_line(x + static_cast<int>(s * 0.22), y + static_cast<int>(s * 0.5), x + static_cast<int>(s * 0.42),
            y + static_cast<int>(s * 0.72), x + static_cast<int>(s * 0.78), y + static_cast<int>(s * 0.28));
    fl_line_style(0);
  }
}

void DrawLine(const Fl_Label* label, int x, int y, int w, int h, Fl_Align /*align*/) {
  const MenuLine* line = LineOf(label);
  if (line == nullptr) return;
  // FLTK gives the colour for the line's state: greyed when disabled, in contrast
  // with the highlight when selected.
  const auto ink = static_cast<Fl_Color>(label->color);
  if (line->Mark != MenuLine::TMark::Blank) DrawMark(*line, x + gOpen->MarkLeft, y + (h - gOpen->Mark) / 2, ink);
  SelectFont(gOpen->Font);
  fl_color(ink);
  const int baseline = y + (h - gOpen->LineHeight) / 2 + FontAscent();
  fl_draw(line->Caption.data(), static_cast<int>(line->Caption.size()), x + gOpen->CaptionLeft, baseline);
  if (!line->ShortCut.empty()) {
    fl_draw(line->ShortCut.data(), static_cast<int>(line->ShortCut.size()), x + w - gOpen->ShortCutWidth, baseline);
  }
}

}  // namespace

int PopupMenuLines(std::vector<MenuLine> lines, const TFont& font, int x, int y) {
  if (lines.empty()) return -1;
  Fl::set_labeltype(kMenuLineLabel, DrawLine, MeasureLine);
  OpenMenu open;
  open.Lines = std::move(lines);
  open.Font = font;
  // Every measure in steps of the font's height (11 pixels at 96 pixels per inch).
  const int em = std::max(1, font.Height);
  const auto part = [em](double fraction) { return static_cast<int>(std::lround(em * fraction)); };
  SelectFont(font);
  open.LineHeight = FontAscent() + FontDescent();
  open.ExtraHeight = std::max(0, part(4.0 / 11) - 4);
  open.Mark = em;
  open.MarkLeft = std::max(1, part(2.0 / 11));
  open.CaptionLeft = open.MarkLeft + open.Mark + std::max(3, part(5.0 / 11));
  open.ShortCutGap = 2 * em;
  for (const MenuLine& line : open.Lines) open.ShortCutWidth = std::max(open.ShortCutWidth, TextWidth(line.ShortCut));

  std::vector<Fl_Menu_Item> menu;
  for (const MenuLine& line : open.Lines) {
    Fl_Menu_Item entry{};
    entry.text = line.Caption.c_str();
    entry.labeltype_ = kMenuLineLabel;
    entry.labelfont_ = FltkFont(font);
    entry.labelsize_ = font.Height;
    entry.labelcolor_ = FL_FOREGROUND_COLOR;
    if (!line.Enabled) entry.flags |= FL_MENU_INACTIVE;
    if (line.LineBelow) entry.flags |= FL_MENU_DIVIDER;
    menu.push_back(entry);
  }
  menu.push_back(Fl_Menu_Item{});  // terminator

  // A menu taller than the room below the place asked for is moved up to stand whole on
  // the screen, as the desktops' own menus are (FLTK leaves it running off the foot):
  // each line as FLTK spaces it (its leading of 4 pixels), and the menu's frame.
  const int lineHeight = open.LineHeight + open.ExtraHeight + 4;
  const int height = static_cast<int>(open.Lines.size()) * lineHeight + 8;
  // (x, y) are relative to the window of the last event, as FLTK places popups.
  const int originX = Fl::event_x_root() - Fl::event_x();
  const int originY = Fl::event_y_root() - Fl::event_y();
  int screenX = 0, screenY = 0, screenW = 0, screenH = 0;
  Fl::screen_xywh(screenX, screenY, screenW, screenH, originX + x, originY + y);
  y = std::max(screenY, std::min(originY + y, screenY + screenH - height)) - originY;

  gOpen = &open;
  const Fl_Menu_Item* chosen = menu[0].popup(x, y);
  gOpen = nullptr;
  if (chosen == nullptr) return -1;
  const auto index = chosen - menu.data();
  return index >= 0 && index < static_cast<long>(open.Lines.size()) ? static_cast<int>(index) : -1;
}

const std::vector<MenuLine>* OpenPopupMenu() { return gOpen != nullptr ? &gOpen->Lines : nullptr; }
