// The platform's own controls behind the form layer's: STATIC labels, an EDIT
// field and a drop-down-list COMBOBOX; fonts, and text measured with the GDI.
// Labels and the field are Unicode windows: their text is UTF-8 in the program and
// UTF-16 at the system, so Japanese shows as it is.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "forms/Settings.h"
#include "forms/win32/Win32Native.h"

namespace {

HFONT CreateFormFont(const TFont& font) {
  // A negative height asks for the character height (the em, without internal leading).
  // A bitmap family has its own character set, not the default one.
  const BYTE charset = FindBitmapFamily(font.Name) != nullptr ? ANSI_CHARSET : DEFAULT_CHARSET;
  return CreateFontW(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, font.Underline ? TRUE : FALSE, FALSE, charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     Widen(font.Name).c_str());
}

// Runs a measurement with the font selected into a device context of the screen.
template <class F>
auto WithScreenFont(HFONT font, F measure) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const auto result = measure(dc);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return result;
}

TEXTMETRICW Metrics(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics;
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

bool Native::HasFontFamily(std::string_view family) {
  const std::wstring name = Widen(family);
  if (name.empty() || name.size() >= LF_FACESIZE) return false;
  // A name the system substitutes (such as "MS Shell Dlg") is listed as if it
  // were a family, drawn in the one standing in for it: it is not a family here.
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                   name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
    return false;
  }
  // Asked of the font engine's list, not of CreateFont, which silently draws
  // another family for one it lacks.
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  name.copy(wanted.lfFaceName, name.size());
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
        *reinterpret_cast<bool*>(data) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

HFONT FormFont(const TFont& font) {
  // A handful of fonts for the whole run; the system frees them at exit.
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  const auto key = std::make_tuple(font.Name, font.Height, font.Underline);
  const auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  HFONT handle = CreateFormFont(font);
  fonts.emplace(key, handle);
  return handle;
}

bool Native::LacksHeight(const TFont& font) {
  // A bitmap font drawn at a height it has no pictures for keeps its own smaller size.
  const TEXTMETRICW metrics = WithScreenFont(FormFont(font), Metrics);
  const bool bitmap = !(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE));
  return bitmap && metrics.tmHeight - metrics.tmInternalLeading != font.Height;
}

int Native::TextWidth(const TFont& font, std::string_view text) {
  const std::wstring wide = Widen(text);
  return WithScreenFont(FormFont(font), [&wide](HDC dc) {
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
    return static_cast<int>(size.cx);
  });
}

int Native::TextHeight(const TFont& font) { return static_cast<int>(WithScreenFont(FormFont(font), Metrics).tmHeight); }

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return Narrow(text);
}

void SetWindowTextUtf8(HWND window, std::string_view text) { SetWindowTextW(window, Widen(text).c_str()); }

Win32Control* ControlOf(HWND window) {
  if (window == nullptr || GetParent(window) == nullptr) return nullptr;
  Win32Form* form = FormOf(GetAncestor(window, GA_ROOT));
  if (form == nullptr) return nullptr;
  for (const auto& control : form->Controls) {
    if (control->Handle == window) return control.get();
  }
  return nullptr;
}

namespace {

// A child window of the form for a control, in the control's font: a Unicode
// window for text that can be Japanese (wide), an ANSI one for the list.
HWND CreateChild(HWND parent, bool wide, const char* windowClass, DWORD style, DWORD exStyle,
                 const TNativeControlSetup& setup, int height) {
  style |= WS_CHILD | WS_VISIBLE;
  HWND window =
      wide ? CreateWindowExW(exStyle, Widen(windowClass).c_str(), L"", style, setup.Bounds.Left, setup.Bounds.Top,
                             setup.Bounds.Width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr)
           : CreateWindowExA(exStyle, windowClass, "", style, setup.Bounds.Left, setup.Bounds.Top, setup.Bounds.Width,
                             height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(setup.Font)), FALSE);
  return window;
}

// Edits and lists: a flat one-pixel frame with the 3-D look off, sunken with it on.
DWORD FieldStyle(const TNativeControlSetup& setup) { return setup.Flat ? WS_BORDER : 0; }
DWORD FieldExStyle(const TNativeControlSetup& setup) { return setup.Flat ? 0 : WS_EX_CLIENTEDGE; }

// The rectangle of a child window in its parent's client coordinates.
RECT ChildRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A combo box draws a sunken two-pixel edge whatever its style. With the 3-D look
// off, that edge is painted over as the edit's flat one: a one-pixel frame in the
// window-frame colour with the field's white inside it.
LRESULT CALLBACK FlatComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* native = reinterpret_cast<Win32Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  const LRESULT result = CallWindowProcA(native->BaseProc, window, message, wParam, lParam);
  if (message == WM_PAINT || message == WM_ENABLE || message == WM_SETFOCUS || message == WM_KILLFOCUS) {
    RECT rect{};
    GetClientRect(window, &rect);
    HDC dc = GetDC(window);
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&rect, -1, -1);
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
  }
  return result;
}

}  // namespace

// ---- Win32Control ----

Win32Control::Win32Control(Win32Form& form, const TNativeControlSetup& setup)
    : Form(form), Kind(setup.Class), TextColor(setup.Font.Color) {
  switch (setup.Class) {
    case TControlClass::Label:
      // A static text control: left-aligned on one line, '&' shown as it stands, and
      // transparent to the pointer without SS_NOTIFY (the form's hint shows over it,
      // and a right-click on it is the form's).
      Handle = CreateChild(form.Handle, true, "STATIC", SS_LEFT | SS_NOPREFIX, 0, setup, setup.Bounds.Height);
      break;
    case TControlClass::Edit:
      Handle = CreateChild(form.Handle, true, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL | FieldStyle(setup),
                           FieldExStyle(setup), setup, setup.Bounds.Height);
      // No limit on the text's length but the system's own: pasted text is judged whole.
      SendMessageA(Handle, EM_SETLIMITTEXT, 0, 0);
      break;
    case TControlClass::ComboBox:
      CreateComboBox(setup);
      break;
  }
}

void Win32Control::CreateComboBox(const TNativeControlSetup& setup) {
  const int designedHeight = setup.Bounds.Height;
  const int itemHeight = setup.ItemHeight > 0 ? setup.ItemHeight : designedHeight;
  // Room for the whole list when it drops down, with its frame.
  ListHeight = static_cast<int>(std::max<size_t>(setup.Items.size(), 1)) * itemHeight + 2;
  Handle = CreateChild(Form.Handle, false, "COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | FieldStyle(setup),
                       FieldExStyle(setup), setup, designedHeight + ListHeight);
  for (const std::string_view item : setup.Items) {
    SendMessageW(Handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
  }
  if (setup.ItemHeight > 0) SendMessageA(Handle, CB_SETITEMHEIGHT, 0, setup.ItemHeight);
  // The closed box is as high as the definition says: the selection field is given
  // what the box's own frame leaves of it. (Systems differ in the padding they add
  // to the height asked for, so the box is measured again after each try.)
  int fieldHeight = static_cast<int>(SendMessageA(Handle, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int attempt = 0; attempt < 3 && Bounds().Height != designedHeight; ++attempt) {
    fieldHeight += designedHeight - Bounds().Height;
    if (fieldHeight <= 0) break;
    SendMessageA(Handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
  }
  if (setup.Flat) {
    SetWindowLongPtrA(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    BaseProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FlatComboProc)));
  }
}

TRect Win32Control::Bounds() const {
  const RECT rect = ChildRect(Handle);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Control::SetBounds(const TRect& r) {
  // Moving a child window repaints what it uncovers of the form.
  SetWindowPos(Handle, nullptr, r.Left, r.Top, r.Width, r.Height + ListHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string Win32Control::Text() const { return WindowText(Handle); }

void Win32Control::SetText(std::string_view text) {
  SetWindowTextUtf8(Handle, text);
  if (Kind == TControlClass::Label) {
    InvalidateRect(Handle, nullptr, TRUE);
    return;
  }
  // The caret goes to the end, nothing selected.
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(Handle));
  SendMessageA(Handle, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void Win32Control::SetSelection(size_t from, size_t to) {
  // The edit counts UTF-16 units; the bytes given are of the UTF-8 text.
  const std::string text = Text();
  const auto units = [&text](size_t bytes) {
    return static_cast<WPARAM>(Widen(std::string_view(text).substr(0, bytes)).size());
  };
  SendMessageA(Handle, EM_SETSEL, units(from), static_cast<LPARAM>(units(to)));
}

void Win32Control::SetCentred(bool centred) {
  // The static control centres each line of its text itself.
  const LONG_PTR style = GetWindowLongPtrW(Handle, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
  SetWindowLongPtrW(Handle, GWL_STYLE, style | (centred ? SS_CENTER : SS_LEFT));
}

int Win32Control::ItemIndex() const { return static_cast<int>(SendMessageA(Handle, CB_GETCURSEL, 0, 0)); }

void Win32Control::SetItemIndex(int index) { SendMessageA(Handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void Win32Control::SetItems(std::span<const std::string> items) {
  SendMessageW(Handle, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    SendMessageW(Handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
}

bool Win32Control::CanFocus() const {
  return Kind != TControlClass::Label && IsWindowVisible(Handle) && IsWindowEnabled(Handle);
}

bool Win32Control::Focused() const { return GetFocus() == Handle; }

void Win32Control::SetFocus() { ::SetFocus(Handle); }

void Win32Control::SetHint(std::string_view hint) {
  if (Kind == TControlClass::Label) return;
  Hint = hint;
  Form.AddHint(Handle, Hint);
}

void Win32Control::SetFont(const TFont& font) {
  TextColor = font.Color;
  SendMessageW(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(font)), TRUE);
}
