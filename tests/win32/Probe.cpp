// Checks the running Windows program from outside, as another process on the same
// desktop: finds its window, reads its controls' texts, places and focus through
// the system, and reads the executable's resources. Each command checks one state
// of the program, waiting for it up to a time limit, prints "ok: ..." or
// "FAILED: ..." for each check, and exits 1 when any check failed.
//
//   vantunum_probe start               the window as it is right after start-up
//   vantunum_probe reading [SCRIPT]    a reading is shown: the number's in the script
//                                      (romaji, hiragana, kanji; romaji when not given),
//                                      centred, inside the window, its font having
//                                      every character's glyph
//   vantunum_probe asked SCRIPT [MAX]  the reverse drill asks a number up to MAX (9999):
//                                      its reading shown, the field empty and focused;
//                                      prints "asked: N"
//   vantunum_probe caption TEXT        the window's caption is TEXT
//   vantunum_probe label NAME TEXT     the label NAME reads TEXT
//   vantunum_probe menu [X Y]          the context menu is open, at (X, Y) of the client
//                                      area, or below the focused control when not given
//   vantunum_probe nomenu              no menu is open
//   vantunum_probe clipboard TEXT      puts TEXT on the clipboard
//   vantunum_probe drawn [MAX]         a new number up to MAX (9999) is shown, no reading
//   vantunum_probe field TEXT          the number field holds TEXT
//   vantunum_probe box MESSAGE         a message box is open over the window, saying
//                                      MESSAGE: notanumber or toolarge
//   vantunum_probe nobox               no box is open, the field has the focus again
//   vantunum_probe help                the help box is open over the window: its title,
//                                      every text of the help in two columns, each sized
//                                      to its text in the window's font, one OK button
//   vantunum_probe resources EXE       the icon and other resources of the program EXE
//   vantunum_probe version EXE DESCRIPTION
//                                      EXE's version information: this project's version,
//                                      product, publisher, copyright, and DESCRIPTION
//   vantunum_probe shortcut LNK TARGET the shortcut LNK starts TARGET in its folder,
//                                      with its icon
//   vantunum_probe hint                the window's hint shows where the pointer rests
//   vantunum_probe close               chooses Close from the window's system menu
//   vantunum_probe gone                the program's window no longer exists
//   vantunum_probe from EXE            the program's window is of a process of EXE
//   vantunum_probe definition          prints the window's definition as shell
//                                      assignments, for the script to read
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "drill/SayDrill.h"
#include "drill/Texts.h"
#include "drill/Topics.h"
#include "forms/Screen.h"
#include "reading/Reading.h"
#include "tests/support/Defined.h"
#include "tests/support/WaitUntil.h"
#include "window/MainIcon.h"
#include "window/VantuNumDefinition.h"

namespace {

int gFailures = 0;

void Check(bool condition, const std::string& what, const std::string& detail = "") {
  if (condition) {
    std::printf("ok: %s\n", what.c_str());
  } else {
    ++gFailures;
    std::printf("FAILED: %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
  }
  std::fflush(stdout);
}

double gTimeoutSeconds = 20.0;

// Looks at a condition until it holds or the time runs out, sleeping between looks
// (the program is another process); returns whether it held.
bool WaitUntil(const std::function<bool()>& condition) {
  return ::WaitUntil(
      condition, [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }, gTimeoutSeconds);
}

// The screen's resolution; the window's designed sizes scale with it.
int gPixelsPerInch = 96;
int Scaled(int designed) { return MulDivRounded(designed, gPixelsPerInch, 96); }
TFont Scaled(TFont font) {
  font.Height = Scaled(font.Height);
  return font;
}

// The main window, whatever its caption says (the reverse drill adds its score).
HWND MainWindow() { return FindWindowA("TVantuNumsForm", nullptr); }

std::wstring Widen(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                      wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  std::string narrow(utf16.size() * 3, '\0');
  narrow.resize(
      static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(),
                                              static_cast<int>(narrow.size()), nullptr, nullptr)));
  return narrow;
}

// A window's text as UTF-8. WM_GETTEXT is carried across processes in its wide
// form, so Japanese arrives whole; GetWindowText would not ask the control.
std::string Text(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return Narrow(text);
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// Text measured in this process with the font the window names; the system's font
// engine measures the same for every process.
struct TextSize {
  int width, height;
};
HFONT CreateNamedFont(const TFont& font) {
  return CreateFontW(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, font.Underline, FALSE,
                     font.Name == "Small Fonts" ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Widen(font.Name).c_str());
}

TextSize Measure(const TFont& font, const std::string& text) {
  HDC dc = GetDC(nullptr);
  HFONT handle = CreateNamedFont(font);
  HGDIOBJ previous = SelectObject(dc, handle);
  SIZE size{};
  const std::wstring measured = Widen(text.empty() ? " " : text);
  GetTextExtentPoint32W(dc, measured.data(), static_cast<int>(measured.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  DeleteObject(handle);
  ReleaseDC(nullptr, dc);
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

// Whether the font, as the system picks it for the name, is that family and has a
// glyph for every character of the text (no missing-glyph boxes).
bool HasGlyphs(const TFont& font, const std::string& text, std::string& detail) {
  HDC dc = GetDC(nullptr);
  HFONT handle = CreateNamedFont(font);
  HGDIOBJ previous = SelectObject(dc, handle);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  const std::wstring wide = Widen(text);
  std::vector<WORD> glyphs(wide.size());
  const DWORD converted =
      GetGlyphIndicesW(dc, wide.data(), static_cast<int>(wide.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  DeleteObject(handle);
  ReleaseDC(nullptr, dc);
  int missing = 0;
  for (const WORD glyph : glyphs) missing += glyph == 0xFFFF ? 1 : 0;
  detail = "font " + Narrow(face) + ", " + std::to_string(missing) + " characters without a glyph";
  return Narrow(face) == font.Name && converted == wide.size() && missing == 0;
}

const TControlDef& Row(std::string_view name) { return DefinedControl(name); }

// A control stands at its defined place with its defined size, scaled to the screen.
void CheckPlaced(HWND control, const TControlDef& row, const std::string& what) {
  const RECT r = ChildRect(control);
  Check(r.left == Scaled(row.Left) && r.top == Scaled(row.Top) && r.right - r.left == Scaled(row.Width) &&
            r.bottom - r.top == Scaled(row.Height),
        what + " has its defined place and size", Describe(r));
}

// The main window's controls, by their place in creation order.
struct Controls {
  HWND ResultLbl = nullptr, Label2 = nullptr, Label3 = nullptr, Label1 = nullptr, Label4 = nullptr, NumEB = nullptr,
       MaxRandCB = nullptr;
};

std::optional<Controls> FindControls(HWND main) {
  const std::vector<HWND> children = Children(main);
  const auto& rows = VantuNumsFormDefinition().Controls;
  if (children.size() != rows.size()) {
    Check(false, "the window has one child window per control", std::to_string(children.size()) + " children");
    return std::nullopt;
  }
  Controls c;
  HWND* fields[] = {&c.ResultLbl, &c.Label2, &c.Label3, &c.Label1, &c.Label4, &c.NumEB, &c.MaxRandCB};
  for (size_t i = 0; i < rows.size(); ++i) *fields[i] = children[i];
  return c;
}

HWND FocusOf(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool IsDecimal(const std::string& text, int max) {
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return std::atoi(text.c_str()) <= max;
}

bool Centred(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const int dx = (r.left + r.right) - GetSystemMetrics(SM_CXSCREEN);
  const int dy = (r.top + r.bottom) - GetSystemMetrics(SM_CYSCREEN);
  return std::abs(dx) <= 2 && std::abs(dy) <= 2;  // within a pixel each way
}

HWND WaitForMain() {
  HWND main = nullptr;
  WaitUntil([&] { return (main = MainWindow()) != nullptr && IsWindowVisible(main); });
  Check(main != nullptr, "the window of class TVantuNumsForm is shown");
  return main;
}

// The scripts a reading can be shown in, by their names on the command line.
std::optional<reading::Script> ScriptNamed(const std::string& name) {
  if (name == "romaji") return reading::Script::Romaji;
  if (name == "hiragana") return reading::Script::Hiragana;
  if (name == "kanji") return reading::Script::Kanji;
  return std::nullopt;
}

// The Japanese font the program draws hiragana and kanji in here: the system's
// Japanese UI font on Windows, IPAGothic (linked into the test prefix) under Wine.
constexpr const char* kJapaneseFamily = "IPAGothic";
// The proportional face of the lines that put words and kana together (a price in the
// help box): the system's UI font on Windows; under Wine IPAPGothic, which Wine finds
// among the system's own fonts.
constexpr const char* kJapaneseTextFamily = "IPAPGothic";

bool operator==(const TextSize& a, const TextSize& b) { return a.width == b.width && a.height == b.height; }

// A reading's label: sized to its text in its script's font; a Japanese reading at
// the reading's designed size or, where that is too wide, at a smaller one that fits
// the client area less 8 pixels (scaled) each side while one size up would not;
// centred on the window's outer width as the drill's own always was, a topic's on the
// client area; every character with its glyph.
void CheckReadingShown(HWND main, HWND label, const std::string& reading, reading::Script script,
                       bool drillsOwn = true) {
  RECT outer{}, client{};
  GetWindowRect(main, &outer);
  GetClientRect(main, &client);
  const RECT r = ChildRect(label);
  const TextSize shown{r.right - r.left, r.bottom - r.top};
  const TFont designedFont = Row("ResultLbl").Font;
  TFont font = Scaled(designedFont);
  int designed = designedFont.Height;
  const auto at = [&font](int designedHeight) {
    TFont sized = font;
    sized.Height = Scaled(designedHeight);
    return sized;
  };
  if (script != reading::Script::Romaji) {
    font.Name = kJapaneseFamily;
    // The size it is drawn at, known by what it measures: the designed size whose
    // scaled font gives the reading the label's size.
    while (designed > 1 && !(Measure(at(designed), reading) == shown)) --designed;
    font = at(designed);
    std::string detail;
    Check(HasGlyphs(font, reading, detail),
          std::string("the reading's font is ") + kJapaneseFamily + ", with a glyph for every character", detail);
  }
  const TextSize size = Measure(font, reading);
  Check(size == shown,
        "the reading's label is sized to it in " + font.Name + " at " + std::to_string(font.Height) + " pixels" +
            (designed < designedFont.Height ? " (shrunk to fit)" : ""),
        Describe(r));
  if (drillsOwn) {
    Check(r.left == (outer.right - outer.left) / 2 - size.width / 2,
          "the reading is centred on the window's outer width",
          Describe(r) + ", outer width " + std::to_string(outer.right - outer.left));
  } else {
    Check(r.left == client.right / 2 - size.width / 2, "the topic's reading is centred on the client area",
          Describe(r) + ", client width " + std::to_string(client.right));
  }
  // Japanese readings are made to fit; romaji ones keep the designed size as they
  // always have (99999's is a few pixels wider than the window at 144 pixels per inch).
  if (script != reading::Script::Romaji) {
    const int room = client.right - 2 * Scaled(8);
    Check(size.width <= room, "the reading fits the window less 8 pixels (scaled) each side",
          std::to_string(size.width) + " wide, room for " + std::to_string(room));
    if (designed < designedFont.Height) {
      const int wider = Measure(at(designed + 1), reading).width;
      Check(wider > room, "one designed size up the reading would not fit",
            std::to_string(wider) + " wide at " + std::to_string(Scaled(designed + 1)) + " pixels, room for " +
                std::to_string(room));
    }
    Check(r.left >= Scaled(8) && r.right <= client.right - Scaled(8) && r.bottom <= client.bottom,
          "the reading lies inside the window, 8 pixels (scaled) from each side",
          Describe(r) + " in " + Describe(client));
  }
}

// ---- Commands ----

void Start() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const TFormDef& def = VantuNumsFormDefinition();
  const std::string caption(def.Caption);
  Check(Text(main) == caption, "the window's caption is \"" + caption + "\"", Text(main));

  RECT client{};
  GetClientRect(main, &client);
  Check(client.right == Scaled(def.ClientWidth) && client.bottom == Scaled(def.ClientHeight),
        "client area is " + std::to_string(def.ClientWidth) + " x " + std::to_string(def.ClientHeight) + " at " +
            std::to_string(gPixelsPerInch) + " pixels per inch, scaled",
        Describe(client));
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(main, GWL_STYLE));
  Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX),
        "caption, system menu and minimize button");
  Check(!(style & WS_THICKFRAME) && !(style & WS_MAXIMIZEBOX), "no sizing frame, no maximize button");
  Check(Centred(main), "the window is centred on the screen");

  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  const std::pair<HWND, const char*> classes[] = {{c.ResultLbl, "Static"},  {c.Label2, "Static"}, {c.Label3, "Static"},
                                                  {c.Label1, "Static"},     {c.Label4, "Static"}, {c.NumEB, "Edit"},
                                                  {c.MaxRandCB, "ComboBox"}};
  for (const auto& [window, expected] : classes) {
    Check(lstrcmpiA(ClassOf(window).c_str(), expected) == 0, std::string("a control is a ") + expected,
          ClassOf(window));
  }

  // Labels: the defined text, sized to it in the defined font, at the defined place.
  const std::pair<HWND, const char*> labels[] = {
      {c.Label2, "Label2"}, {c.Label3, "Label3"}, {c.Label1, "Label1"}, {c.Label4, "Label4"}};
  for (const auto& [window, name] : labels) {
    const TControlDef& row = Row(name);
    const RECT r = ChildRect(window);
    Check(Text(window) == row.Text, std::string(name) + " reads \"" + std::string(row.Text) + "\"", Text(window));
    // The bitmap "Small Fonts" has no scaled sizes; on a scaled screen the label's
    // font is the program's stand-in, and it is only checked to fit the window.
    if (gPixelsPerInch == 96 || row.Font.Name != "Small Fonts") {
      const TextSize size = Measure(Scaled(row.Font), std::string(row.Text));
      Check(r.right - r.left == size.width && r.bottom - r.top == size.height,
            std::string(name) + " is sized to its text", Describe(r));
    }
    // Label1's left edge is set at start-up, below; the others stand where defined.
    const bool placed = r.top == Scaled(row.Top) && (std::string_view(name) == "Label1" || r.left == Scaled(row.Left));
    Check(placed, std::string(name) + " stands at its defined place", Describe(r));
  }
  const RECT label1 = ChildRect(c.Label1);
  Check(label1.left == client.right / 2 - (label1.right - label1.left) / 2,
        "\"Nihongo Translation\" is centred over the client area", Describe(label1));
  const RECT label4 = ChildRect(c.Label4);
  Check(label4.right <= client.right && label4.bottom <= client.bottom, "the help line lies inside the window",
        Describe(label4));

  Check(Text(c.ResultLbl).empty(), "the reading is empty", Text(c.ResultLbl));
  const std::string number = Text(c.NumEB);
  Check(IsDecimal(number, 9999), "the field holds a drawn number from 0 to 9999", number);

  CheckPlaced(c.NumEB, Row("NumEB"), "the number field");
  const auto editStyle = static_cast<DWORD>(GetWindowLongPtrA(c.NumEB, GWL_STYLE));
  const auto editExStyle = static_cast<DWORD>(GetWindowLongPtrA(c.NumEB, GWL_EXSTYLE));
  // The edit control draws its WS_BORDER frame itself (and drops the style bit);
  // the screen check in the script sees that it is flat.
  Check(!(editExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) && !(editStyle & (WS_DLGFRAME | WS_THICKFRAME)),
        "the field has no 3-D edge");

  CheckPlaced(c.MaxRandCB, Row("MaxRandCB"), "the list of maxima");
  const auto comboStyle = static_cast<DWORD>(GetWindowLongPtrA(c.MaxRandCB, GWL_STYLE));
  Check((comboStyle & 3) == CBS_DROPDOWNLIST, "the list of maxima is a drop-down list");
  const auto count = SendMessageA(c.MaxRandCB, CB_GETCOUNT, 0, 0);
  std::string entries;
  for (LRESULT i = 0; i < count; ++i) {
    // Across processes the system carries this message's text in its wide form only.
    wchar_t item[32] = {};
    SendMessageW(c.MaxRandCB, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
    if (i > 0) entries += ' ';
    for (const wchar_t* w = item; *w != 0; ++w) entries += static_cast<char>(*w);
  }
  const TControlDef& list = Row("MaxRandCB");
  std::string defined;
  for (const std::string_view item : list.Items) {
    if (!defined.empty()) defined += ' ';
    defined.append(item.data(), item.size());
  }
  Check(entries == defined, "the list holds its defined entries, " + defined, entries);
  Check(SendMessageA(c.MaxRandCB, CB_GETCURSEL, 0, 0) == list.ItemIndex,
        "\"" + std::string(list.Items[static_cast<size_t>(list.ItemIndex)]) + "\" is selected");

  Check(WaitUntil([&] { return FocusOf(main) == c.NumEB; }), "the number field has the focus");
  DWORD start = 0, end = 0;
  SendMessageA(c.NumEB, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  Check(start == end, "nothing in the field is selected");
}

void Reading(reading::Script script) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  std::string number, reading;
  reading::ReadingOutcome expected;
  // The reading follows the field's number in the script asked for (a new script's
  // reading replaces the last one).
  const bool shown = WaitUntil([&] {
    number = Text(c.NumEB);
    reading = Text(c.ResultLbl);
    expected = reading::ReadNumberText(number, script);
    return !reading.empty() && expected.kind == reading::ReadingOutcome::Kind::Reading && reading == expected.text;
  });
  Check(shown,
        "the reading is the number's (" + number + ")" + (script == reading::Script::Romaji ? "" : ", in Japanese"),
        reading);
  if (shown) CheckReadingShown(main, c.ResultLbl, reading, script);
}

// A topic by its name in reading::kEveryTopic, in lower case ("number", "largenumber", "price", ...).
std::optional<reading::Topic> TopicNamed(const std::string& name) {
  for (const reading::TopicEntry& entry : reading::kEveryTopic) {
    std::string named(entry.name);
    for (char& c : named) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name == named) return entry.topic;
  }
  return std::nullopt;
}

// A reading of a topic: what stands in the field, read in the topic, stands in the
// reading's label, on one line or broken onto two at a group.
void TopicReading(reading::Topic topic, reading::Script script) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  std::string field, reading, expected;
  const bool shown = WaitUntil([&] {
    field = Text(c.NumEB);
    reading = Text(c.ResultLbl);
    expected = reading::ReadNumberText(ReadableText(topic, field, CounterOf(field)), script, topic).text;
    std::string joined;
    for (const char ch : reading) {
      if (ch == '\r') continue;
      if (ch == '\n') {
        if (script == reading::Script::Romaji) joined += ' ';
        continue;
      }
      joined += ch;
    }
    return !expected.empty() && joined == expected;
  });
  Check(shown, "the reading is the field's (" + field + ") in its topic", reading + " for " + expected);
  if (shown && reading.find('\n') == std::string::npos) {
    CheckReadingShown(main, c.ResultLbl, reading, script, topic == reading::Topic::Number);
  }
}

// The reverse drill: a reading stands where readings do, the field is empty and
// has the focus. The number asked is found from its reading.
void Asked(reading::Script script, int max) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  int asked = -1;
  std::string reading;
  const bool shown = WaitUntil([&] {
    reading = Text(c.ResultLbl);
    if (reading.empty() || !Text(c.NumEB).empty()) return false;
    for (int n = 0; n <= max; ++n) {
      if (reading::ReadNumberText(std::to_string(n), script).text == reading) {
        asked = n;
        return true;
      }
    }
    return false;
  });
  Check(shown, "a number from 0 to " + std::to_string(max) + " is asked by its reading, the field empty",
        "reading \"" + reading + "\", field \"" + Text(c.NumEB) + "\"");
  if (!shown) return;
  CheckReadingShown(main, c.ResultLbl, reading, script);
  Check(WaitUntil([&] { return FocusOf(main) == c.NumEB; }), "the number field has the focus");
  std::printf("asked: %d\n", asked);
  std::fflush(stdout);
}

// Say the number asks a number: its digits where readings stand, the field empty and
// focused. Prints it with its standard readings, for the answers typed.
void Saying() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  std::string shown;
  const bool asked = WaitUntil([&] {
    shown = Text(c.ResultLbl);
    return !shown.empty() && Text(c.NumEB).empty() &&
           std::all_of(shown.begin(), shown.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  });
  Check(asked, "a number is asked by its digits, the field empty", "shown \"" + shown + "\"");
  if (!asked) return;
  Check(WaitUntil([&] { return FocusOf(main) == c.NumEB; }), "the field has the focus");
  std::printf("saying: %s\nromaji: %s\nhiragana: %s\n", shown.c_str(),
              reading::ReadNumberText(shown, reading::Script::Romaji).text.c_str(),
              reading::ReadNumberText(shown, reading::Script::Hiragana).text.c_str());
  std::fflush(stdout);
}

// The help line after an answer to Say the number, with the right reading in romaji:
// the verdict as the drill tells it (its lines joined), whole inside the window.
void SayVerdict(const std::string& number, const std::string& answer) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const reading::SaidVerdict verdict = reading::JudgeSaid(number, reading::Topic::Number, answer);
  std::string expected =
      SaidVerdictText(verdict, answer, reading::ReadNumberText(number, reading::Script::Romaji).text, {}) +
      std::string(kNextHelp);
  if (!verdict.missed.empty()) expected += " " + verdict.missed + std::string(kSayMoreOften);
  const auto joined = [&] {
    std::string text = Text(controls->Label4);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  };
  Check(WaitUntil([&] { return joined() == expected; }), "the help line tells \"" + expected + "\"", joined());
  const RECT r = ChildRect(controls->Label4);
  RECT client{};
  GetClientRect(main, &client);
  Check(r.left >= 0 && r.right <= client.right && r.bottom <= client.bottom, "the verdict lies inside the window",
        Describe(r));
}

void Caption(const std::string& expected) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  Check(WaitUntil([&] { return Text(main) == expected; }), "the caption reads \"" + expected + "\"", Text(main));
}

void Label(const std::string& name, const std::string& expected) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const std::pair<const char*, HWND> labels[] = {{"ResultLbl", controls->ResultLbl},
                                                 {"Label1", controls->Label1},
                                                 {"Label2", controls->Label2},
                                                 {"Label3", controls->Label3},
                                                 {"Label4", controls->Label4}};
  for (const auto& [labelName, window] : labels) {
    if (name != labelName) continue;
    Check(WaitUntil([&] { return Text(window) == expected; }), name + " reads \"" + expected + "\"", Text(window));
    const RECT r = ChildRect(window);
    const TextSize size = Measure(Scaled(Row(name).Font), expected);
    // Kana, kanji and the verdict's marks are drawn in the Japanese font, not the row's.
    const bool ascii = std::all_of(expected.begin(), expected.end(), [](char ch) { return (ch & 0x80) == 0; });
    if (ascii && (gPixelsPerInch == 96 || Row(name).Font.Name != "Small Fonts")) {
      Check(r.right - r.left == size.width && r.bottom - r.top == size.height, name + " is sized to its text",
            Describe(r));
    }
    RECT client{};
    GetClientRect(main, &client);
    Check(r.left >= 0 && r.right <= client.right && r.bottom <= client.bottom, name + " lies inside the window",
          Describe(r));
    // Its defined text stands at its defined place (Label1 is centred at start-up).
    if (expected == Row(name).Text && name != "Label1") {
      Check(r.left == Scaled(Row(name).Left) && r.top == Scaled(Row(name).Top), name + " stands at its defined place",
            Describe(r));
    }
    return;
  }
  Check(false, "a label named " + name);
}

// The program's open popup menu: the system's menu window, in the program's thread.
HWND FindMenu(HWND main) {
  struct Search {
    DWORD thread;
    HWND menu;
  } search{GetWindowThreadProcessId(main, nullptr), nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        if (IsWindowVisible(window) && ClassOf(window) == "#32768" &&
            GetWindowThreadProcessId(window, nullptr) == s->thread) {
          s->menu = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.menu;
}

// The menu is open with its top-left corner at the point of the client area, or,
// opened from the keyboard, at the focused control's bottom-left. (Wine keeps a
// menu's items in its own process; the form suite reads them in-process.)
void Menu(std::optional<POINT> at) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  HWND menu = nullptr;
  Check(WaitUntil([&] { return (menu = FindMenu(main)) != nullptr; }), "the context menu is open");
  if (menu == nullptr) return;
  POINT expected{};
  if (at) {
    expected = *at;
  } else {
    // (A combo box's window rectangle is its closed box.)
    const RECT r = ChildRect(FocusOf(main));
    expected = {r.left, r.bottom};
  }
  ClientToScreen(main, &expected);
  RECT shown{};
  GetWindowRect(menu, &shown);
  // A menu that would run past the screen's edge is moved back onto it, as far as it must.
  expected.x = std::min<LONG>(expected.x, GetSystemMetrics(SM_CXSCREEN) - (shown.right - shown.left));
  expected.y = std::min<LONG>(expected.y, GetSystemMetrics(SM_CYSCREEN) - (shown.bottom - shown.top));
  Check(shown.left == expected.x && shown.top == expected.y,
        std::string("the menu stands ") + (at ? "where the pointer was" : "below the focused control"),
        Describe(shown) + ", expected at " + std::to_string(expected.x) + "," + std::to_string(expected.y));
  Check(shown.right - shown.left > 0 && shown.bottom - shown.top > 0, "the menu has its items' room", Describe(shown));
}

void NoMenu() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  Check(WaitUntil([&] { return FindMenu(main) == nullptr; }), "no menu is open");
}

void Clipboard(const std::string& text) {
  const std::wstring wide = Widen(text);
  bool set = WaitUntil([] { return OpenClipboard(nullptr) != FALSE; });
  if (set) {
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
  }
  Check(set, "the clipboard holds \"" + text + "\"");
}

void Drawn(int max) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  Check(WaitUntil([&] { return Text(controls->ResultLbl).empty(); }), "the reading is cleared");
  const std::string number = Text(controls->NumEB);
  Check(IsDecimal(number, max), "the field holds a drawn number from 0 to " + std::to_string(max), number);
}

void Field(const std::string& expected) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  Check(WaitUntil([&] { return Text(controls->NumEB) == expected; }), "the field holds \"" + expected + "\"",
        Text(controls->NumEB));
}

// The program's message box: a dialog window owned by the main window.
HWND FindBox(HWND main) {
  struct Search {
    HWND main, box;
  } search{main, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        if (IsWindowVisible(window) && ClassOf(window) == "#32770" && GetWindow(window, GW_OWNER) == s->main) {
          s->box = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.box;
}

void Box(const std::string& expected) {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  HWND box = nullptr;
  Check(WaitUntil([&] { return (box = FindBox(main)) != nullptr; }), "a message box opens over the window");
  if (box == nullptr) return;
  Check(Text(box) == "vantunum", "the box is titled with the program's name", Text(box));
  std::vector<std::string> texts, buttons;
  bool icon = false;
  for (HWND child : Children(box)) {
    const std::string cls = ClassOf(child);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
    if (lstrcmpiA(cls.c_str(), "Button") == 0 && IsWindowVisible(child)) buttons.push_back(Text(child));
    if (lstrcmpiA(cls.c_str(), "Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        icon = icon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
      } else if (!Text(child).empty()) {
        texts.push_back(Text(child));
      }
    }
  }
  Check(texts.size() == 1 && texts[0] == expected, "the box says \"" + expected + "\"",
        texts.empty() ? "no text" : texts[0]);
  Check(buttons.size() == 1 && buttons[0] == "OK", "the box has one button, OK",
        std::to_string(buttons.size()) + " buttons");
  Check(!icon, "the box shows no icon");
  Check(!IsWindowEnabled(main), "the window takes no input while the box is open");
  Check(WaitUntil([&] { return Centred(box); }), "the box is centred on the screen");
}

void NoBox() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  Check(WaitUntil([&] { return FindBox(main) == nullptr; }), "no message box is open");
  Check(WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }), "the window takes input again");
  const auto controls = FindControls(main);
  if (!controls) return;
  Check(WaitUntil([&] { return FocusOf(main) == controls->NumEB; }), "the number field has the focus again");
}

// The help box: a dialog owned by the window, titled as the help, holding each text
// of the help in order (a heading, or a row's key and what it does), each sized to its
// text in the window's font (one holding more than ASCII in the Japanese font), the
// rows' second texts in one column, and one OK button.
void Help() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  HWND box = nullptr;
  Check(WaitUntil([&] { return (box = FindBox(main)) != nullptr && Text(box) == kHelpTitle; }),
        "the help box opens over the window, titled \"" + std::string(kHelpTitle) + "\"",
        box != nullptr ? Text(box) : "no box");
  if (box == nullptr) return;
  // Each text of the help, and whether it is a row's second (what the key does).
  std::vector<std::string> expected;
  std::vector<bool> second;
  for (const std::string_view line : HelpLines()) {
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    expected.emplace_back(line.substr(0, tab));
    second.push_back(false);
    if (tab == std::string_view::npos) continue;
    expected.emplace_back(line.substr(tab + 1));
    second.push_back(true);
  }
  const TFont font = Scaled(VantuNumsFormDefinition().Font);
  std::vector<std::string> texts, buttons, unsized;
  std::vector<RECT> places;
  for (HWND child : Children(box)) {
    const std::string cls = ClassOf(child);
    if (lstrcmpiA(cls.c_str(), "Button") == 0 && IsWindowVisible(child)) buttons.push_back(Text(child));
    if (lstrcmpiA(cls.c_str(), "Static") != 0) continue;
    texts.push_back(Text(child));
    places.push_back(ChildRect(child));
    // A text beyond ASCII (a price's 円) is measured and drawn in the Japanese font.
    TFont textFont = font;
    if (std::any_of(texts.back().begin(), texts.back().end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      textFont.Name = kJapaneseTextFamily;
    }
    const TextSize size = Measure(textFont, texts.back());
    const RECT& r = places.back();
    if (r.right - r.left != size.width || r.bottom - r.top != size.height) {
      unsized.push_back("\"" + texts.back() + "\" " + Describe(r));
    }
  }
  Check(texts == expected, "the box shows the " + std::to_string(expected.size()) + " texts of the help in order",
        std::to_string(texts.size()) + " texts, the first \"" + (texts.empty() ? "" : texts[0]) + "\"");
  Check(unsized.empty(),
        "each text is sized to itself in the window's font (" + font.Name + " " + std::to_string(font.Height) +
            "), a text beyond ASCII in " + kJapaneseTextFamily,
        unsized.empty() ? "" : unsized.front());
  if (texts == expected) {
    std::vector<int> column;
    for (size_t i = 0; i < places.size(); ++i) {
      if (second[i]) column.push_back(static_cast<int>(places[i].left));
    }
    Check(!column.empty() && std::all_of(column.begin(), column.end(), [&](int left) { return left == column[0]; }),
          "what each key does stands in one column");
  }
  Check(buttons.size() == 1 && buttons[0] == "OK", "the box has one button, OK",
        std::to_string(buttons.size()) + " buttons");
  Check(!IsWindowEnabled(main), "the window takes no input while the box is open");
  Check(WaitUntil([&] { return Centred(box); }), "the box is centred on the screen");
}

// The hint: a tool-tip of the program's shown near the pointer.
void Hint() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const DWORD thread = GetWindowThreadProcessId(main, nullptr);
  struct Search {
    DWORD thread;
    HWND tip;
  } search{thread, nullptr};
  const bool shown = WaitUntil([&] {
    search.tip = nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) {
          auto* s = reinterpret_cast<Search*>(data);
          if (IsWindowVisible(window) && lstrcmpiA(ClassOf(window).c_str(), TOOLTIPS_CLASSA) == 0 &&
              GetWindowThreadProcessId(window, nullptr) == s->thread) {
            s->tip = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.tip != nullptr;
  });
  Check(shown, "a hint shows where the pointer rests");
  if (!shown) return;
  const std::string text = Text(search.tip);
  Check(text == VantuNumsFormDefinition().Hint,
        "the hint reads \"" + std::string(VantuNumsFormDefinition().Hint) + "\"", text);
}

// Chooses Close from the window's system menu.
void CloseFromMenu() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  Check(PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE, "Close is chosen from the system menu");
}

// The program's window belongs to a process of the executable EXE (a Windows path).
void From(const std::string& path) {
  HWND window = nullptr;
  Check(WaitUntil([&] { return (window = MainWindow()) != nullptr; }), "the program's window is there");
  if (window == nullptr) return;
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  wchar_t image[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  const bool read = process != nullptr && QueryFullProcessImageNameW(process, 0, image, &length);
  if (process != nullptr) CloseHandle(process);
  Check(read && CompareStringOrdinal(image, -1, Widen(path).c_str(), -1, TRUE) == CSTR_EQUAL,
        "the window is of a process of " + path, read ? Narrow(image) : "its process cannot be read");
}

void Gone() {
  Check(WaitUntil([] { return MainWindow() == nullptr; }), "the window is gone");
}

// ---- Version information and shortcuts ----

// The version resource of a file, read as Explorer's properties read it.
struct TVersionInfo {
  std::vector<char> Data;
  std::string Block;  // "\\StringFileInfo\\<language><code page>\\", from its translation table

  std::optional<std::string> String(const char* name) const {
    if (Block.empty()) return std::nullopt;
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring key = Widen(Block + name);
    if (!VerQueryValueW(Data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || value == nullptr)
      return std::nullopt;
    return Narrow(std::wstring_view(value, length > 0 ? length - 1 : 0));
  }
};

TVersionInfo ReadVersionInfo(const std::string& path) {
  TVersionInfo info;
  const std::wstring file = Widen(path);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  info.Data.resize(size);
  if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, info.Data.data())) {
    info.Data.clear();
    return info;
  }
  struct TTranslation {
    WORD Language, CodePage;
  }* translation = nullptr;
  UINT length = 0;
  if (VerQueryValueW(info.Data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                     &length) &&
      translation != nullptr && length >= sizeof(TTranslation)) {
    char block[64];
    std::snprintf(block, sizeof(block), "\\StringFileInfo\\%04x%04x\\", translation->Language, translation->CodePage);
    info.Block = block;
  }
  return info;
}

// The version information of EXE names this project's version, product, publisher and
// copyright, and describes the file as DESCRIPTION.
void Version(const std::string& path, const std::string& description) {
  const TVersionInfo info = ReadVersionInfo(path);
  Check(!info.Data.empty(), "the file has version information", path);
  if (info.Data.empty()) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(info.Data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
    const auto dotted = [](DWORD most, DWORD least) {
      return std::to_string(HIWORD(most)) + "." + std::to_string(LOWORD(most)) + "." + std::to_string(HIWORD(least)) +
             "." + std::to_string(LOWORD(least));
    };
    const std::string file = dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    const std::string product = dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    Check(file == VANTUNUM_VERSION ".0" && product == file && fixed->dwFileType == VFT_APP,
          "the file and product version numbers are " VANTUNUM_VERSION ".0", "file " + file + ", product " + product);
  } else {
    Check(false, "the version information has its fixed part");
  }
  Check(!info.Block.empty(), "the version information has a translation and its strings");
  const std::pair<const char*, std::string> strings[] = {
      {"ProductName", "VantuNum"},         {"ProductVersion", VANTUNUM_VERSION},
      {"FileVersion", VANTUNUM_VERSION},   {"FileDescription", description},
      {"CompanyName", VANTUNUM_PUBLISHER}, {"LegalCopyright", "Copyright (c) " VANTUNUM_COPYRIGHT}};
  for (const auto& [name, expected] : strings) {
    const std::optional<std::string> actual = info.String(name);
    Check(actual == expected, std::string(name) + " is \"" + expected + "\"", actual.value_or("(none)"));
  }
}

// The shortcut LNK starts TARGET, in TARGET's folder, with TARGET's first icon.
void Shortcut(const std::string& link, const std::string& target) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* shell = nullptr;
  IPersistFile* file = nullptr;
  const bool loaded = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                 reinterpret_cast<void**>(&shell))) &&
                      SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                      SUCCEEDED(file->Load(Widen(link).c_str(), STGM_READ));
  Check(loaded, "the shortcut can be read", link);
  if (loaded) {
    wchar_t text[MAX_PATH] = {};
    shell->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    const std::string path = Narrow(text);
    Check(CompareStringOrdinal(text, -1, Widen(target).c_str(), -1, TRUE) == CSTR_EQUAL,
          "the shortcut starts " + target, path);
    text[0] = L'\0';
    shell->GetWorkingDirectory(text, MAX_PATH);
    const std::string folder = target.substr(0, target.find_last_of('\\'));
    Check(CompareStringOrdinal(text, -1, Widen(folder).c_str(), -1, TRUE) == CSTR_EQUAL,
          "the shortcut starts it in " + folder, Narrow(text));
    text[0] = L'\0';
    int index = -1;
    shell->GetIconLocation(text, MAX_PATH, &index);
    Check(CompareStringOrdinal(text, -1, Widen(target).c_str(), -1, TRUE) == CSTR_EQUAL && index == 0,
          "the shortcut shows the program's icon", Narrow(text) + "," + std::to_string(index));
  }
  if (file != nullptr) file->Release();
  if (shell != nullptr) shell->Release();
  CoUninitialize();
}

// ---- Resources ----

void Resources(const std::string& path) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  Check(module != nullptr, "the executable's resources can be read", path);
  if (module == nullptr) return;

  // The main icon, at the sizes Windows shows: each drawn for its size.
  for (const int size : {16, 32, 48}) {
    auto icon = static_cast<HICON>(LoadImageA(module, "MAINICON", IMAGE_ICON, size, size, 0));
    Check(icon != nullptr, "the icon has a " + std::to_string(size) + " pixel picture");
    if (icon == nullptr) continue;
    ICONINFO info{};
    GetIconInfo(icon, &info);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(header.bmiHeader);
    header.bmiHeader.biWidth = size;
    header.bmiHeader.biHeight = -size;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size * size));
    HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    const TIcon drawn = DrawMainIcon(size);
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      const std::uint8_t* rgba = &drawn.Rgba[i * 4];
      const std::uint32_t expected = (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) |
                                     (std::uint32_t{rgba[1]} << 8) | std::uint32_t{rgba[2]};
      if (pixels[i] != expected) ++differing;
    }
    Check(rows == size && differing == 0, "the " + std::to_string(size) + " pixel icon is the one drawn for that size",
          std::to_string(differing) + " pixels differ");
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  // No manifest, so no visual styles: the controls keep the classic look.
  int manifests = 0;
  EnumResourceNamesA(
      module, MAKEINTRESOURCEA(24),  // RT_MANIFEST
      [](HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
        ++*reinterpret_cast<int*>(count);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&manifests));
  Check(manifests == 0, "the executable has no manifest (classic look)", std::to_string(manifests) + " manifests");
  FreeLibrary(module);

  // The file name Windows shows for the program's own.
  const TVersionInfo info = ReadVersionInfo(path);
  const std::optional<std::string> original = info.String("OriginalFilename");
  Check(original == "vantunum.exe", "OriginalFilename is vantunum.exe", original.value_or("(none)"));
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments as UTF-8 where the C run-time's argv, in the ANSI code page, turned the
  // marks and kana a check expects into question marks.
  int wideCount = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  std::vector<std::string> utf8Args;
  std::vector<char*> utf8Argv;
  const bool mangled = std::any_of(argv, argv + argc, [](const char* arg) { return std::strchr(arg, '?') != nullptr; });
  if (mangled && wide != nullptr && wideCount == argc) {
    for (int i = 0; i < wideCount; ++i) utf8Args.push_back(Narrow(wide[i]));
    for (std::string& arg : utf8Args) utf8Argv.push_back(arg.data());
    utf8Argv.push_back(nullptr);
    argv = utf8Argv.data();
  }
  if (wide != nullptr) LocalFree(wide);
  // Sizes as the program sees them: it scales itself and says so to the system.
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  gPixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (const char* timeout = std::getenv("PROBE_TIMEOUT")) gTimeoutSeconds = std::atof(timeout);
  const std::string command = argc > 1 ? argv[1] : "";
  const std::string argument = argc > 2 ? argv[2] : "";
  if (command == "start") {
    Start();
  } else if (command == "reading" && ScriptNamed(argc > 2 ? argument : "romaji")) {
    Reading(*ScriptNamed(argc > 2 ? argument : "romaji"));
  } else if (command == "topicreading" && argc > 3 && TopicNamed(argument) && ScriptNamed(argv[3])) {
    TopicReading(*TopicNamed(argument), *ScriptNamed(argv[3]));
  } else if (command == "asked" && ScriptNamed(argument)) {
    Asked(*ScriptNamed(argument), argc > 3 ? std::atoi(argv[3]) : 9999);
  } else if (command == "saying") {
    Saying();
  } else if (command == "sayverdict" && argc > 3) {
    SayVerdict(argument, argv[3]);
  } else if (command == "caption" && argc > 2) {
    Caption(argument);
  } else if (command == "label" && argc > 3) {
    Label(argument, argv[3]);
  } else if (command == "menu") {
    Menu(argc > 3 ? std::optional<POINT>(POINT{std::atoi(argv[2]), std::atoi(argv[3])}) : std::nullopt);
  } else if (command == "nomenu") {
    NoMenu();
  } else if (command == "clipboard" && argc > 2) {
    Clipboard(argument);
  } else if (command == "drawn") {
    Drawn(argc > 2 ? std::atoi(argument.c_str()) : 9999);
  } else if (command == "field" && argc > 2) {
    Field(argument);
  } else if (command == "box" && (argument == "notanumber" || argument == "toolarge")) {
    Box(std::string(argument == "notanumber" ? kNotANumberMessage : kTooLargeMessage));
  } else if (command == "nobox") {
    NoBox();
  } else if (command == "help") {
    Help();
  } else if (command == "hint") {
    Hint();
  } else if (command == "close") {
    CloseFromMenu();
  } else if (command == "from" && argc > 2) {
    From(argument);
  } else if (command == "gone") {
    Gone();
  } else if (command == "definition") {
    std::fputs(DefinitionForShell().c_str(), stdout);
  } else if (command == "resources" && argc > 2) {
    Resources(argument);
  } else if (command == "version" && argc > 3) {
    Version(argument, argv[3]);
  } else if (command == "shortcut" && argc > 3) {
    Shortcut(argument, argv[3]);
  } else {
    std::fprintf(
        stderr,
        "usage: vantunum_probe start|nobox|help|hint|close|gone|nomenu|definition|saying | reading [SCRIPT] | asked "
        "SCRIPT [MAX] | "
        "drawn [MAX] | field TEXT | box notanumber|toolarge | caption TEXT | label NAME TEXT | menu [X Y] | "
        "clipboard TEXT | resources EXE | version EXE DESCRIPTION | shortcut LNK TARGET | from EXE\n");
    return 2;
  }
  return gFailures == 0 ? 0 : 1;
}
