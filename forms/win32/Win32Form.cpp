// The top-level window behind a form: creation from the definition, colours,
// activation, hints, geometry, the caption (a Unicode window's) and the popup menu.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/Menus.h"
#include "forms/win32/Win32Native.h"
// After windows.h, which it builds on.
#include <commctrl.h>

namespace {

DWORD FormStyle(const TFormDef& def) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (def.BorderIcons & biSystemMenu) style |= WS_SYSMENU;
  if (def.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
  if (def.BorderStyle == TBorderStyle::Sizeable) {
    style |= WS_THICKFRAME;
    if (def.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

// An icon made from a 32-bit picture: colour with alpha, and a mask for systems
// that draw icons without alpha.
HICON MakeIcon(const TIcon& picture) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.Width;
  header.bV5Height = -picture.Height;  // rows from the top
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (colour == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const size_t count = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
  for (size_t i = 0; i < count; ++i) {
    const std::uint8_t* rgba = &picture.Rgba[i * 4];
    pixels[i] = (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) |
                std::uint32_t{rgba[2]};
  }
  HBITMAP mask = CreateBitmap(picture.Width, picture.Height, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the form's window class once, as a Unicode class (its caption can be
// Japanese): named after its form class, as T + the form's name.
const wchar_t* FormClassName(const std::string& formName) {
  static std::vector<std::wstring> registered;
  const std::wstring name = Widen("T" + formName);
  for (const std::wstring& known : registered) {
    if (known == name) return known.c_str();
  }
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = FormWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name.c_str();
  RegisterClassExW(&windowClass);
  registered.push_back(name);
  return registered.back().c_str();
}

// The control whose colours a WM_CTLCOLOR* message asks for: the sender itself, or
// the combo box whose dropped list sends it.
Win32Control* ColouredControl(Win32Form& form, HWND sender) {
  if (Win32Control* control = ControlOf(sender)) return control;
  for (const auto& control : form.Controls) {
    if (control->Kind != TControlClass::ComboBox) continue;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(control->Handle, &info) && info.hwndList == sender) return control.get();
  }
  return nullptr;
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Form* form = FormOf(window);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, form->Brush);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      Win32Control* control = ColouredControl(*form, reinterpret_cast<HWND>(lParam));
      if (control == nullptr) break;
      auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, NativeColor(control->TextColor));
      if (control->Kind == TControlClass::Label) {
        // Labels are drawn on the form's colour.
        SetBkColor(dc, NativeColor(form->Color));
        return reinterpret_cast<LRESULT>(form->Brush);
      }
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        form->LastFocus = GetFocus();
        // Activation passing to another of the program's windows (a message box)
        // makes that the active one; to another program's, nothing changes.
        const auto next = reinterpret_cast<HWND>(lParam);
        if (next != nullptr && GetWindowThreadProcessId(next, nullptr) == GetCurrentThreadId()) {
          Native::WindowActivated(next);
        }
      } else if (!HIWORD(wParam)) {  // not while minimized
        // Back to the control that had the focus; OnActivate may move it.
        if (form->LastFocus != nullptr && IsChild(window, form->LastFocus)) {
          SetFocus(form->LastFocus);
        } else {
          SetFocus(window);
        }
        Native::WindowActivated(window);
      }
      return 0;
    case WM_COMMAND:
      // A list tells its form of an entry the user picked (the program's CB_SETCURSEL
      // sends nothing).
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        if (Win32Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
          form->Events.SelectionChanged(control);
          return 0;
        }
      }
      break;
    case WM_CLOSE:
      // The close button, the system menu and Alt+F4 close the form like Close does.
      form->Events.CloseRequested();
      return 0;
    case WM_CONTEXTMENU: {
      // A right-click on the form, on a label (transparent to the pointer) or on the
      // list, which passes it on; the field shows its own editing menu. The
      // keyboard's request is taken in the message loop, but a control may still
      // pass one on here: it comes at (-1, -1).
      const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
      if (x == -1 && y == -1) {
        form->Events.ContextMenuRequested(0, 0, true);
      } else {
        POINT point{x, y};
        ScreenToClient(window, &point);
        form->Events.ContextMenuRequested(point.x, point.y, false);
      }
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

RECT OuterRect(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return outer;
}

}  // namespace

Win32Form* FormOf(HWND window) {
  if (window == nullptr) return nullptr;
  // Forms' windows are told apart by their class's window procedure (a tool-tip
  // subclasses the window itself).
  // Asked in the class's own character set, the system gives the procedure itself.
  if (GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&FormWindowProc)) return nullptr;
  return reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void CentreOnScreen(HWND window) {
  const RECT outer = OuterRect(window);
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32Form::Win32Form(const TFormDef& def, int clientWidth, int clientHeight, TNativeFormEvents& events)
    : Events(events), Color(def.Color) {
  const DWORD style = FormStyle(def);
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&outer, style, FALSE, 0);

  Brush = CreateSolidBrush(NativeColor(def.Color));
  const int left = def.Position == TPosition::Designed ? def.Left : CW_USEDEFAULT;
  const int top = def.Position == TPosition::Designed ? def.Top : CW_USEDEFAULT;
  Handle = CreateWindowExW(0, FormClassName(std::string(def.Name)), Widen(def.Caption).c_str(), style, left, top,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  if (def.Icon != nullptr && !def.Icon->Rgba.empty()) {
    Icon = MakeIcon(*def.Icon);
    SendMessageA(Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon));
    SendMessageA(Handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon));
  }
}

Win32Form::~Win32Form() {
  // The window outlives the form's handlers no longer: messages sent while it is
  // destroyed go to the default procedure.
  SetWindowLongPtrW(Handle, GWLP_USERDATA, 0);
  if (Tooltip != nullptr) DestroyWindow(Tooltip);
  DestroyWindow(Handle);
  if (Icon != nullptr) DestroyIcon(Icon);
  DeleteObject(Brush);
}

std::unique_ptr<TNativeForm> Native::CreateForm(const TFormDef& def, int clientWidth, int clientHeight,
                                                TNativeFormEvents& events) {
  return std::make_unique<Win32Form>(def, clientWidth, clientHeight, events);
}

TNativeControl& Win32Form::AddControl(const TNativeControlSetup& setup) {
  Controls.push_back(std::make_unique<Win32Control>(*this, setup));
  return *Controls.back();
}

void Win32Form::AddHint(HWND window, const std::string& hint) {
  if (Tooltip == nullptr) {
    Tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  }
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = const_cast<char*>(hint.c_str());
  // A window given a hint again has its tool replaced, not doubled.
  SendMessageA(Tooltip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageA(Tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// The tool-tip draws in the system's own tool-tip font.
void Win32Form::SetHint(std::string_view hint, const TFont& /*font*/) {
  Hint = hint;
  AddHint(Handle, Hint);
}

std::string Win32Form::Caption() const { return WindowText(Handle); }

void Win32Form::SetCaption(std::string_view caption) { SetWindowTextUtf8(Handle, caption); }

namespace {

// The form whose popup menu is open, and the hook that gives it the shortcuts
// pressed meanwhile (the menu's own loop takes the keys, not the program's).
Win32Form* gMenuForm = nullptr;
HHOOK gMenuHook = nullptr;

LRESULT CALLBACK MenuShortCuts(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_MENU && gMenuForm != nullptr &&
      (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN)) {
    // A key the form takes (a shortcut) closes the menu, as choosing an item would.
    const TKeyDown down = KeyDownOf(*message);
    if (gMenuForm->Events.KeyPressed(down.Key, down.Shift)) {
      EndMenu();
      return TRUE;
    }
  }
  return CallNextHookEx(gMenuHook, code, wParam, lParam);
}

}  // namespace

int Win32Form::PopupMenu(std::span<TMenuItem* const> items, int x, int y) {
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < items.size(); ++i) {
    const TMenuItem& item = *items[i];
    if (item.IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    // The shortcut's text after a tab stands right-aligned in its own column.
    const std::string shortCut = ShortCutToText(item.ShortCut);
    std::wstring text = Widen(shortCut.empty() ? item.Caption : item.Caption + "\t" + shortCut);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.fType = MFT_STRING | (item.RadioItem ? MFT_RADIOCHECK : 0);
    info.fState = (item.Checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.Enabled ? MFS_ENABLED : MFS_GRAYED);
    info.wID = static_cast<UINT>(i + 1);  // 0 is "none chosen"
    info.dwTypeData = text.data();
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }
  POINT point{x, y};
  ClientToScreen(Handle, &point);
  // The menu closes when the user clicks elsewhere only if its owner is in front.
  SetForegroundWindow(Handle);
  gMenuForm = this;
  gMenuHook = SetWindowsHookExW(WH_MSGFILTER, MenuShortCuts, nullptr, GetCurrentThreadId());
  const int chosen = static_cast<int>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x,
                     point.y, 0, Handle, nullptr));
  if (gMenuHook != nullptr) UnhookWindowsHookEx(gMenuHook);
  gMenuHook = nullptr;
  gMenuForm = nullptr;
  DestroyMenu(menu);
  return chosen > 0 ? chosen - 1 : -1;
}

TRect Win32Form::ClientBounds() const {
  RECT client{};
  GetClientRect(Handle, &client);
  return {0, 0, client.right, client.bottom};
}

TRect Win32Form::OuterBounds() const {
  const RECT outer = OuterRect(Handle);
  return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

void Win32Form::Show(bool centre) {
  if (centre) CentreOnScreen(Handle);
  ShowWindow(Handle, SW_SHOWNORMAL);
  UpdateWindow(Handle);
}

void Win32Form::Hide() { ShowWindow(Handle, SW_HIDE); }

bool Win32Form::Visible() const { return IsWindowVisible(Handle) != FALSE; }

void Win32Form::BringToFront() { SetForegroundWindow(Handle); }

void Win32Form::Activate() { SetActiveWindow(Handle); }
