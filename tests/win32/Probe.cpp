// Checks the running Windows program from outside, as another process on the same
// desktop: finds its window, reads its controls' texts, places and focus through
// the system, and reads the executable's resources. Each command checks one state
// of the program, waiting for it up to a time limit, prints "ok: ..." or
// "FAILED: ..." for each check, and exits 1 when any check failed.
//
//   vantunum_probe start               the window as it is right after start-up
//   vantunum_probe reading             a reading is shown: the number's, centred
//   vantunum_probe drawn [MAX]         a new number up to MAX (9999) is shown, no reading
//   vantunum_probe field TEXT          the number field holds TEXT
//   vantunum_probe box MESSAGE         a message box is open over the window, saying
//                                      MESSAGE: notanumber or toolarge
//   vantunum_probe nobox               no box is open, the field has the focus again
//   vantunum_probe resources EXE       the icon and version resources of EXE
//   vantunum_probe hint                the window's hint shows where the pointer rests
//   vantunum_probe close               chooses Close from the window's system menu
//   vantunum_probe gone                the program's window no longer exists
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "forms/Screen.h"
#include "reading/NumberReading.h"
#include "window/MainIcon.h"
#include "tests/support/WaitUntil.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMessages.h"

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
  return ::WaitUntil(condition, [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }, gTimeoutSeconds);
}

// The screen's resolution; the window's designed sizes scale with it.
int gPixelsPerInch = 96;
int Scaled(int designed) { return MulDivRounded(designed, gPixelsPerInch, 96); }
TFont Scaled(TFont font) {
  font.Height = Scaled(font.Height);
  return font;
}

const std::string kCaption(VantuNumsFormDefinition().Caption);

HWND MainWindow() { return FindWindowA("TVantuNumsForm", kCaption.c_str()); }

std::string Text(HWND window) {
  // WM_GETTEXT is carried across processes; GetWindowText would not ask the control.
  const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const auto copied = SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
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
TextSize Measure(const TFont& font, const std::string& text) {
  HDC dc = GetDC(nullptr);
  HFONT handle = CreateFontA(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, font.Underline, FALSE,
                             font.Name == "Small Fonts" ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
  HGDIOBJ previous = SelectObject(dc, handle);
  SIZE size{};
  const std::string measured = text.empty() ? " " : text;
  GetTextExtentPoint32A(dc, measured.data(), static_cast<int>(measured.size()), &size);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  DeleteObject(handle);
  ReleaseDC(nullptr, dc);
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

const TControlDef& Row(std::string_view name) {
  for (const TControlDef& row : VantuNumsFormDefinition().Controls) {
    if (row.Name == name) return row;
  }
  std::fprintf(stderr, "no control %.*s in the definition\n", static_cast<int>(name.size()), name.data());
  std::exit(2);
}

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
  Check(main != nullptr, "the window \"" + kCaption + "\" of class TVantuNumsForm is shown");
  return main;
}

// ---- Commands ----

void Start() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const TFormDef& def = VantuNumsFormDefinition();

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
  const std::pair<HWND, const char*> classes[] = {{c.ResultLbl, "Static"}, {c.Label2, "Static"}, {c.Label3, "Static"},
                                                  {c.Label1, "Static"},    {c.Label4, "Static"}, {c.NumEB, "Edit"},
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
    const bool placed =
        r.top == Scaled(row.Top) && (std::string_view(name) == "Label1" || r.left == Scaled(row.Left));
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

void Reading() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  const auto controls = FindControls(main);
  if (!controls) return;
  const Controls& c = *controls;
  Check(WaitUntil([&] { return !Text(c.ResultLbl).empty(); }), "a reading is shown");
  const std::string number = Text(c.NumEB), reading = Text(c.ResultLbl);
  const ReadingOutcome expected = ReadNumberText(number);
  Check(expected.kind == ReadingOutcome::Kind::Reading && reading == expected.text,
        "the reading is the number's (" + number + ")", reading);
  RECT outer{};
  GetWindowRect(main, &outer);
  const TextSize size = Measure(Scaled(Row("ResultLbl").Font), reading);
  const RECT r = ChildRect(c.ResultLbl);
  Check(r.left == (outer.right - outer.left) / 2 - size.width / 2 && r.right - r.left == size.width,
        "the reading is centred on the window's outer width",
        Describe(r) + ", outer width " + std::to_string(outer.right - outer.left));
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
  Check(text == VantuNumsFormDefinition().Hint, "the hint reads \"" + std::string(VantuNumsFormDefinition().Hint) + "\"",
        text);
}

// Chooses Close from the window's system menu.
void CloseFromMenu() {
  HWND main = WaitForMain();
  if (main == nullptr) return;
  Check(PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE, "Close is chosen from the system menu");
}

void Gone() {
  Check(WaitUntil([] { return MainWindow() == nullptr; }), "the window is gone");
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

  // The version information.
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  std::vector<char> data(size);
  const bool read = size > 0 && GetFileVersionInfoA(path.c_str(), 0, size, data.data());
  Check(read, "the executable has version information");
  if (!read) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    Check(version == VANTUNUM_VERSION && fixed->dwFileType == VFT_APP, "the file version is " VANTUNUM_VERSION,
          version);
  } else {
    Check(false, "the version information has its fixed part");
  }
  const std::pair<const char*, std::string> strings[] = {{"ProductName", "VantuNum"},
                                                         {"OriginalFilename", "vantunum.exe"},
                                                         {"ProductVersion", VANTUNUM_VERSION}};
  for (const auto& [name, expected] : strings) {
    char* value = nullptr;
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    const bool found = VerQueryValueA(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value;
    const std::string actual = found ? std::string(value) : std::string();
    Check(actual == expected, std::string(name) + " is " + expected, actual);
  }
}

}  // namespace

int main(int argc, char** argv) {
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
  } else if (command == "reading") {
    Reading();
  } else if (command == "drawn") {
    Drawn(argc > 2 ? std::atoi(argument.c_str()) : 9999);
  } else if (command == "field" && argc > 2) {
    Field(argument);
  } else if (command == "box" && (argument == "notanumber" || argument == "toolarge")) {
    Box(std::string(argument == "notanumber" ? kNotANumberMessage : kTooLargeMessage));
  } else if (command == "nobox") {
    NoBox();
  } else if (command == "hint") {
    Hint();
  } else if (command == "close") {
    CloseFromMenu();
  } else if (command == "gone") {
    Gone();
  } else if (command == "resources" && argc > 2) {
    Resources(argument);
  } else {
    std::fprintf(stderr,
                 "usage: vantunum_probe start|reading|nobox|hint|close|gone | drawn [MAX] | field TEXT | box notanumber|toolarge | "
                 "resources EXE\n");
    return 2;
  }
  return gFailures == 0 ? 0 : 1;
}
