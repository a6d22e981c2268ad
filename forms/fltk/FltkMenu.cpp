// Popup menus over FLTK, drawn as a desktop draws them at any resolution: a column
// for the radio and check marks (shown for unchecked items too), the captions, and
// the shortcuts in a column of their own, an arrow by a line that opens a sub-menu,
// every measure taken from the menu's font. FLTK lays out and runs the menu (pointer,
// placement on the screen, its sub-menus' windows); each line is drawn and measured
// by a label type of the backend's own, which FLTK asks for the line's size and calls
// to draw it. Keys go to the form's rules for the open menu first, and FLTK's menu is
// given the key that does what they say.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/fltk/FltkNative.h"

namespace {

// The menu being shown: its lines, its font, and the measures of its columns.
struct OpenMenu {
  std::vector<TMenuLine> Lines;
  TNativeFormEvents* Events = nullptr;
  // The highlighted line of each menu open, the menu itself first: as the keys moved
  // it (see MoveHighlight), or the pointer, as last drawn.
  std::vector<const TMenuLine*> Highlighted;
  TFont Font;
  int LineHeight = 0;     // the font's line: ascent and descent
  int ExtraHeight = 0;    // added to the line's height, beyond FLTK's own 4 pixels of leading
  int Mark = 0;           // the side of a mark's box or circle
  int MarkLeft = 0;       // from the line's left to the mark
  int CaptionLeft = 0;    // from the line's left to the caption
  int ShortCutGap = 0;    // at least this much between the longest caption and the shortcuts
  int ShortCutWidth = 0;  // the widest shortcut, 0 when no line has one
  int Arrow = 0;          // a sub-menu's arrow: half its height, and its width
};

OpenMenu* gOpen = nullptr;

constexpr auto kMenuLineLabel = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE);

// The line FLTK asks about, known by the caption it was given, and how deep its menu is.
const TMenuLine* FindLine(const std::vector<TMenuLine>& lines, const char* caption, int depth, int& found) {
  for (const TMenuLine& line : lines) {
    if (line.Caption.c_str() == caption) {
      found = depth;
      return &line;
    }
    if (const TMenuLine* inner = FindLine(line.Items, caption, depth + 1, found)) return inner;
  }
  return nullptr;
}

const TMenuLine* LineOf(const Fl_Label* label, int* depth = nullptr) {
  if (gOpen == nullptr) return nullptr;
  int found = 0;
  const TMenuLine* line = FindLine(gOpen->Lines, label->value, 0, found);
  if (depth != nullptr) *depth = found;
  return line;
}

int TextWidth(const std::string& text) {
  return static_cast<int>(std::ceil(fl_width(text.data(), static_cast<int>(text.size()))));
}

// FLTK draws its own arrow by a sub-menu's line, as many pixels wide as the line's
// height less 7 (rounded down to even), ending a pixel in from the line's right end.
int FltkArrowRoom(int h) { return std::max(0, (h - 7) & -2) + 2; }

void MeasureLine(const Fl_Label* label, int& w, int& h) {
  const TMenuLine* line = LineOf(label);
  if (line == nullptr) {
    w = h = 0;
    return;
  }
  SelectFont(gOpen->Font);
  h = gOpen->LineHeight + gOpen->ExtraHeight;
  w = gOpen->CaptionLeft + TextWidth(line->Caption);
  if (line->IsSubMenu()) {
    w += gOpen->ShortCutGap + std::max(gOpen->ShortCutWidth, gOpen->Arrow + 1 + FltkArrowRoom(h));
  } else if (gOpen->ShortCutWidth > 0) {
    w += gOpen->ShortCutGap + gOpen->ShortCutWidth;
  }
}

void DrawMark(const TMenuLine& line, int x, int y, Fl_Color ink) {
  const int side = gOpen->Mark;
  // Lines as thick as the font's strokes: one pixel at 96 pixels per inch.
  const int stroke = std::max(1, static_cast<int>(std::lround(side / 11.0)));
  if (line.Mark == TMenuLine::TMark::Radio) {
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

// Notes the line drawn highlighted or not: the highlight of its menu, and none in
// the menus opened from it when it is the highlighted one.
void NoteHighlight(const TMenuLine& line, int depth, bool highlighted) {
  auto& marks = gOpen->Highlighted;
  if (highlighted) {
    marks.resize(static_cast<size_t>(depth) + 1);
    marks.back() = &line;
  } else if (static_cast<size_t>(depth) < marks.size() && marks[static_cast<size_t>(depth)] == &line) {
    marks.resize(static_cast<size_t>(depth));
  }
}

void DrawLine(const Fl_Label* label, int x, int y, int w, int h, Fl_Align /*align*/) {
  int depth = 0;
  const TMenuLine* line = LineOf(label, &depth);
  if (line == nullptr) return;
  // FLTK gives the colour for the line's state: greyed when disabled, in contrast
  // with the highlight when highlighted.
  const auto ink = static_cast<Fl_Color>(label->color);
  const bool highlighted = ink != FL_FOREGROUND_COLOR && ink != fl_inactive(FL_FOREGROUND_COLOR);
  NoteHighlight(*line, depth, highlighted);
  if (line->Mark != TMenuLine::TMark::Blank) DrawMark(*line, x + gOpen->MarkLeft, y + (h - gOpen->Mark) / 2, ink);
  SelectFont(gOpen->Font);
  fl_color(ink);
  const int baseline = y + (h - gOpen->LineHeight) / 2 + FontAscent();
  fl_draw(line->Caption.data(), static_cast<int>(line->Caption.size()), x + gOpen->CaptionLeft, baseline);
  if (line->IsSubMenu()) {
    // The arrow, pointing right, left of where FLTK's own would stand; FLTK's is drawn
    // next in the colour left set, the line's background, and so is not seen.
    const int half = gOpen->Arrow, right = x + w - FltkArrowRoom(h) - 1, middle = y + h / 2;
    fl_polygon(right - half, middle - half, right - half, middle + half, right, middle);
    fl_color(highlighted ? FL_SELECTION_COLOR : FL_BACKGROUND_COLOR);
  } else if (!line->ShortCut.empty()) {
    fl_draw(line->ShortCut.data(), static_cast<int>(line->ShortCut.size()), x + w - gOpen->ShortCutWidth, baseline);
  }
}

// The FLTK menu items of the lines, a sub-menu's inline after its line and closed by
// an empty item, as FLTK reads FL_SUBMENU.
void AddItems(std::span<const TMenuLine> lines, const TFont& font, std::vector<Fl_Menu_Item>& menu) {
  for (const TMenuLine& line : lines) {
    Fl_Menu_Item entry{};
    entry.text = line.Caption.c_str();
    entry.labeltype_ = kMenuLineLabel;
    entry.labelfont_ = FltkFont(font);
    entry.labelsize_ = font.Height;
    entry.labelcolor_ = FL_FOREGROUND_COLOR;
    if (!line.Enabled) entry.flags |= FL_MENU_INACTIVE;
    if (line.LineBelow) entry.flags |= FL_MENU_DIVIDER;
    if (line.IsSubMenu()) entry.flags |= FL_SUBMENU;
    menu.push_back(entry);
    if (line.IsSubMenu()) {
      AddItems(line.Items, font, menu);
      menu.push_back(Fl_Menu_Item{});  // the sub-menu's end
    }
  }
}

// The line of the item FLTK chose, null for none.
const TMenuLine* ChosenLine(const Fl_Menu_Item* chosen) {
  if (chosen == nullptr || chosen->text == nullptr) return nullptr;
  Fl_Label label{};
  label.value = chosen->text;
  return LineOf(&label);
}

// FLTK's menu key for what the form's rules say a key does in the open menu; 0 for none.
int FltkMenuKey(TMenuKey action) {
  switch (action) {
    case TMenuKey::Previous:
      return FL_Up;
    case TMenuKey::Next:
      return FL_Down;
    case TMenuKey::Open:
      return FL_Right;
    case TMenuKey::Back:
      return FL_Left;
    case TMenuKey::Choose:
      return FL_Enter;
    case TMenuKey::Close:
    case TMenuKey::ShortCut:
      return FL_Escape;
    case TMenuKey::Ignore:
      break;
  }
  return 0;
}

}  // namespace

TMenuPlace OpenMenuPlace() {
  if (gOpen == nullptr || gOpen->Highlighted.empty()) return {};
  return {.Depth = static_cast<int>(gOpen->Highlighted.size()) - 1,
          .OnSubMenu = gOpen->Highlighted.back()->IsSubMenu()};
}

std::vector<const TMenuLine*> HighlightedMenuLines() {
  return gOpen != nullptr ? gOpen->Highlighted : std::vector<const TMenuLine*>{};
}

namespace {

// Where FLTK's menu moves the highlight for what a key does: to the enabled line above
// or below in the same menu (none past the ends), into a sub-menu to its first enabled
// line, back out to the line that opened it. Noted at once, so that the next key,
// handled before the menu is drawn again, is judged where the highlight now stands.
void MoveHighlight(TMenuKey action) {
  auto& path = gOpen->Highlighted;
  const auto firstEnabled = [](const std::vector<TMenuLine>& lines, int from, int step) -> const TMenuLine* {
    for (int i = from; i >= 0 && i < static_cast<int>(lines.size()); i += step) {
      if (lines[static_cast<size_t>(i)].Enabled) return &lines[static_cast<size_t>(i)];
    }
    return nullptr;
  };
  switch (action) {
    case TMenuKey::Previous:
    case TMenuKey::Next: {
      const size_t depth = path.empty() ? 0 : path.size() - 1;
      const std::vector<TMenuLine>& lines = depth == 0 ? gOpen->Lines : path[depth - 1]->Items;
      const int step = action == TMenuKey::Next ? 1 : -1;
      int current = path.empty() ? -1 : static_cast<int>(path.back() - lines.data());
      if (current < 0 && step < 0) current = static_cast<int>(lines.size());
      if (const TMenuLine* next = firstEnabled(lines, current + step, step)) {
        path.resize(depth + 1);
        path[depth] = next;
      }
      break;
    }
    case TMenuKey::Open:
      if (!path.empty() && path.back()->IsSubMenu()) {
        if (const TMenuLine* first = firstEnabled(path.back()->Items, 0, 1)) path.push_back(first);
      }
      break;
    case TMenuKey::Back:
      if (path.size() > 1) path.pop_back();
      break;
    default:
      break;
  }
}

}  // namespace

bool HandleOpenMenuKey(Fl_Window* window, int& handled) {
  if (gOpen == nullptr || window == nullptr) return false;
  const TMenuKey action = gOpen->Events->MenuKeyPressed(EventKey(), EventShift(), OpenMenuPlace());
  const int key = FltkMenuKey(action);
  MoveHighlight(action);
  handled = 1;
  if (key != 0) {
    Fl::e_keysym = key;
    Fl::handle_(FL_KEYBOARD, window);
  }
  return true;
}

int PopupMenuLines(std::span<const TMenuLine> lines, const TFont& font, int x, int y, TNativeFormEvents& events) {
  if (lines.empty()) return -1;
  Fl::set_labeltype(kMenuLineLabel, DrawLine, MeasureLine);
  OpenMenu open;
  open.Lines.assign(lines.begin(), lines.end());
  open.Events = &events;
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
  open.Arrow = std::max(2, part(3.0 / 11));
  const auto widest = [&open](const auto& self, const std::vector<TMenuLine>& menu) -> void {
    for (const TMenuLine& line : menu) {
      open.ShortCutWidth = std::max(open.ShortCutWidth, TextWidth(line.ShortCut));
      self(self, line.Items);
    }
  };
  widest(widest, open.Lines);

  std::vector<Fl_Menu_Item> menu;
  AddItems(open.Lines, font, menu);
  menu.push_back(Fl_Menu_Item{});  // terminator

  // A menu taller than the room below the place asked for is moved up to stand whole on
  // the screen, as the desktops' own menus are (FLTK leaves it running off the foot):
  // each line as FLTK spaces it (its leading of 4 pixels), and the menu's frame. FLTK
  // lifts a sub-menu that would run off the foot to end by the line that opened it.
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
  const TMenuLine* line = ChosenLine(chosen);
  gOpen = nullptr;
  // A sub-menu's line is never chosen itself (a click on it only opens it).
  return line != nullptr && !line->IsSubMenu() && line->Enabled ? line->Id : -1;
}

const std::vector<TMenuLine>* OpenPopupMenu() { return gOpen != nullptr ? &gOpen->Lines : nullptr; }
