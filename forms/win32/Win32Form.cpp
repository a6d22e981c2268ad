// The top-level window behind a form: creation from the definition, colours,
// activation, hints, geometry and closing.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Screen.h"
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

// Registers the form's window class once: named after its form class, as T + the
// form's name.
const char* FormClassName(const std::string& formName) {
  static std::vector<std::string> registered;
  const std::string name = "T" + formName;
  for (const std::string& known : registered) {
    if (known == name) return known.c_str();
  }
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = FormWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = name.c_str();
  RegisterClassExA(&windowClass);
  registered.push_back(name);
  return registered.back().c_str();
}

// The control whose colours a WM_CTLCOLOR* message asks for: the sender itself, or
// the combo box whose dropped list sends it.
TNativeControl* ColouredControl(TForm& form, HWND sender) {
  if (TNativeControl* native = NativeOf(sender)) return native;
  for (const auto& control : form.Controls()) {
    TNativeControl* native = control->Native();
    if (native->Kind != TNativeKind::ComboBox) continue;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(native->Handle, &info) && info.hwndList == sender) return native;
  }
  return nullptr;
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TForm* form = FormOf(window);
  if (form == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  TNativeForm& native = *form->Native();
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, native.Brush);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      TNativeControl* control = ColouredControl(*form, reinterpret_cast<HWND>(lParam));
      if (control == nullptr) break;
      auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, NativeColor(control->Control->Font().Color));
      if (control->Kind == TNativeKind::Label) {
        // Labels are drawn on the form's colour.
        SetBkColor(dc, NativeColor(form->Color()));
        return reinterpret_cast<LRESULT>(native.Brush);
      }
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        native.LastFocus = GetFocus();
        // Activation passing to another of the program's windows (a message box)
        // makes that the active one; to another program's, nothing changes.
        const auto next = reinterpret_cast<HWND>(lParam);
        if (next != nullptr && GetWindowThreadProcessId(next, nullptr) == GetCurrentThreadId()) ActivateWindow(next);
      } else if (!HIWORD(wParam)) {  // not while minimized
        // Back to the control that had the focus; OnActivate may move it.
        if (native.LastFocus != nullptr && IsChild(window, native.LastFocus)) {
          SetFocus(native.LastFocus);
        } else {
          SetFocus(window);
        }
        ActivateWindow(window);
      }
      return 0;
    case WM_CLOSE:
      // The close button, the system menu and Alt+F4 close the form like Close does.
      form->Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Adds the hint as a tool-tip over a window (the whole client area of a form,
// or one control).
void AddHint(HWND tooltip, HWND owner, HWND window, const std::string& hint) {
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = const_cast<char*>(hint.c_str());
  SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

TForm* FormOf(HWND window) {
  if (window == nullptr) return nullptr;
  // Forms' windows are told apart by their class's window procedure (a tool-tip
  // subclasses the window itself).
  if (GetClassLongPtrA(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&FormWindowProc)) return nullptr;
  return reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void TNativeFormDeleter::operator()(TNativeForm* native) const { delete native; }

void TForm::CreateNativeWindow(const TDesignScale& scale) {
  native_.reset(new TNativeForm);
  const TFormDef& def = def_;
  const DWORD style = FormStyle(def);
  RECT outer{0, 0, scale(def.ClientWidth), scale(def.ClientHeight)};
  AdjustWindowRectEx(&outer, style, FALSE, 0);

  native_->Brush = CreateSolidBrush(NativeColor(def.Color));
  const std::string caption(def.Caption);
  const int left = def.Position == TPosition::Designed ? def.Left : CW_USEDEFAULT;
  const int top = def.Position == TPosition::Designed ? def.Top : CW_USEDEFAULT;
  HWND window = CreateWindowExA(0, FormClassName(name_), caption.c_str(), style, left, top, outer.right - outer.left,
                                outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  native_->Handle = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  if (def.Icon != nullptr && !def.Icon->Rgba.empty()) {
    native_->Icon = MakeIcon(*def.Icon);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(native_->Icon));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(native_->Icon));
  }
}

void TForm::FinishNativeWindow() {
  // Controls without a hint of their own show the form's; labels let the pointer
  // through to the form, so the form's hint shows over them.
  if (!showHint_ || hint_.empty()) return;
  HWND window = native_->Handle;
  native_->Tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  AddHint(native_->Tooltip, window, window, hint_);
  for (const auto& control : controls_) {
    if (control->Native()->Kind == TNativeKind::Label) continue;
    AddHint(native_->Tooltip, window, control->Native()->Handle, control->Hint.empty() ? hint_ : control->Hint);
  }
}

TForm::~TForm() {
  // The window outlives the form's handlers no longer: messages sent while it is
  // destroyed go to the default procedure.
  SetWindowLongPtrA(native_->Handle, GWLP_USERDATA, 0);
  if (ActiveWindow() == native_->Handle) ActivateWindow(nullptr);
  if (native_->Tooltip != nullptr) DestroyWindow(native_->Tooltip);
  DestroyWindow(native_->Handle);
  if (native_->Icon != nullptr) DestroyIcon(native_->Icon);
  DeleteObject(native_->Brush);
}

std::string TForm::Caption() const { return WindowText(native_->Handle); }

int TForm::ClientWidth() const {
  RECT client{};
  GetClientRect(native_->Handle, &client);
  return client.right;
}

int TForm::ClientHeight() const {
  RECT client{};
  GetClientRect(native_->Handle, &client);
  return client.bottom;
}

namespace {

RECT OuterRect(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return outer;
}

}  // namespace

void CentreOnScreen(HWND window) {
  const RECT outer = OuterRect(window);
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm::Width() const {
  const RECT outer = OuterRect(native_->Handle);
  return outer.right - outer.left;
}

int TForm::Height() const {
  const RECT outer = OuterRect(native_->Handle);
  return outer.bottom - outer.top;
}

int TForm::Left() const { return OuterRect(native_->Handle).left; }
int TForm::Top() const { return OuterRect(native_->Handle).top; }

void TForm::Show() {
  HWND window = native_->Handle;
  if (!native_->Shown && def_.Position == TPosition::ScreenCenter) CentreOnScreen(window);
  native_->Shown = true;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
}

bool TForm::Visible() const { return IsWindowVisible(native_->Handle) != FALSE; }

void TForm::Close() {
  ShowWindow(native_->Handle, SW_HIDE);
  if (ActiveWindow() == native_->Handle) ActivateWindow(nullptr);
  if (OnClose) OnClose(this);
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

TControl* TForm::ActiveControl() const {
  TNativeControl* native = NativeOf(GetFocus());
  return native != nullptr && &native->Control->Parent() == this ? native->Control : nullptr;
}
