// The message box: the system's own, with one OK button and no icon, centred on
// the screen. The box of laid-out text: a dialog of the program's own, in the
// fonts and colours of its layout, with the dialog manager's keyboard (Enter is the
// OK button's, Esc closes).
#include <string>
#include <utility>
#include <vector>

#include "forms/win32/Win32Native.h"

namespace {

HHOOK gCentreHook = nullptr;

// Centres the message box on the screen as it is first activated. (The system
// would centre it on its owner.)
LRESULT CALLBACK CentreBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    auto box = reinterpret_cast<HWND>(wParam);
    CentreOnScreen(box);
    // The box is now the program's active window.
    Native::WindowActivated(box);
    UnhookWindowsHookEx(gCentreHook);
    gCentreHook = nullptr;
    return 0;
  }
  return CallNextHookEx(gCentreHook, code, wParam, lParam);
}

// The program's enabled top-level windows, other than the box's owner: they take
// no input while the box is open.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Disables the program's other windows (not the owner, which the dialog disables
// itself) while it lives, and enables them again.
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND owner) {
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&others_));
    std::erase(others_, owner);
    for (HWND window : others_) EnableWindow(window, FALSE);
  }
  ~OtherWindowsDisabled() {
    for (HWND window : others_) EnableWindow(window, TRUE);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  std::vector<HWND> others_;
};

// What the text box's dialog procedure works from.
struct TextBox {
  std::string_view Title;
  const TTextBoxLayout* Layout;
  HBRUSH Brush;
  std::vector<std::pair<HWND, COLORREF>> TextColours;  // each text's control and colour
};

INT_PTR CALLBACK TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<TextBox*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<TextBox*>(lParam);
      SetWindowLongPtrW(box, DWLP_USER, lParam);
      SetWindowTextUtf8(box, state->Title);
      const TTextBoxLayout& layout = *state->Layout;
      HINSTANCE instance = GetModuleHandleW(nullptr);
      for (const TTextBoxPiece& piece : layout.Texts) {
        const TRect& r = piece.Bounds;
        HWND text = CreateWindowExW(0, L"STATIC", Widen(piece.Text).c_str(),
                                    WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, r.Left, r.Top, r.Width,
                                    r.Height, box, nullptr, instance, nullptr);
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(piece.Font)), FALSE);
        state->TextColours.emplace_back(text, NativeColor(piece.Font.Color));
      }
      const TRect& b = layout.Button;
      HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, b.Left,
                                b.Top, b.Width, b.Height, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)),
                                instance, nullptr);
      SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(layout.ButtonFont)), FALSE);
      // The client area as laid out, the frame around it, centred on the screen.
      RECT outer{0, 0, layout.ClientWidth, layout.ClientHeight};
      AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
      SetWindowPos(box, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      CentreOnScreen(box);
      SetFocus(ok);
      return FALSE;  // the focus is set
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) Native::WindowActivated(box);
      return FALSE;
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(state->Brush);
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wParam);
      for (const auto& [text, colour] : state->TextColours) {
        if (text == reinterpret_cast<HWND>(lParam)) SetTextColor(dc, colour);
      }
      SetBkColor(dc, NativeColor(state->Layout->Color));
      return reinterpret_cast<INT_PTR>(state->Brush);
    }
    case WM_COMMAND:
      // The button, Enter (the default button's) and Esc (the dialog manager's IDCANCEL).
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// The system's box draws in the system's own message font.
void Native::ShowMessageBox(std::string_view title, std::string_view text, const TFont& /*font*/, TNativeForm* owner) {
  const std::wstring message = Widen(text), caption = Widen(title);
  HWND ownerWindow = owner != nullptr ? static_cast<Win32Form*>(owner)->Handle : nullptr;
  const OtherWindowsDisabled disabled(ownerWindow);

  gCentreHook = SetWindowsHookExA(WH_CBT, CentreBox, nullptr, GetCurrentThreadId());
  // Modal to its owner: the owner is disabled until the box closes, then active again.
  MessageBoxW(ownerWindow, message.c_str(), caption.c_str(), MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
  if (gCentreHook != nullptr) {
    UnhookWindowsHookEx(gCentreHook);
    gCentreHook = nullptr;
  }
}

void Native::ShowTextBox(std::string_view title, const TTextBoxLayout& layout, TNativeForm* owner) {
  HWND ownerWindow = owner != nullptr ? static_cast<Win32Form*>(owner)->Handle : nullptr;
  const OtherWindowsDisabled disabled(ownerWindow);
  // An empty template: the procedure makes the controls and sizes the box in pixels.
  struct alignas(4) {
    DLGTEMPLATE Header;
    WORD Menu, Class, Title;
  } dialog{};
  dialog.Header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  TextBox state{title, &layout, CreateSolidBrush(NativeColor(layout.Color)), {}};
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.Header, ownerWindow, TextBoxProc,
                          reinterpret_cast<LPARAM>(&state));
  DeleteObject(state.Brush);
}
