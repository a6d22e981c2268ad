// The message box: the system's own, with one OK button and no icon, centred on
// the screen.
#include <string>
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

}  // namespace

// The system's box draws in the system's own message font.
void Native::ShowMessageBox(std::string_view title, std::string_view text, const TFont& /*font*/,
                            TNativeForm* owner) {
  const std::wstring message = Widen(text), caption = Widen(title);
  HWND ownerWindow = owner != nullptr ? static_cast<Win32Form*>(owner)->Handle : nullptr;

  std::vector<HWND> others;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&others));
  std::erase(others, ownerWindow);
  for (HWND window : others) EnableWindow(window, FALSE);

  gCentreHook = SetWindowsHookExA(WH_CBT, CentreBox, nullptr, GetCurrentThreadId());
  // Modal to its owner: the owner is disabled until the box closes, then active again.
  MessageBoxW(ownerWindow, message.c_str(), caption.c_str(), MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
  if (gCentreHook != nullptr) {
    UnhookWindowsHookEx(gCentreHook);
    gCentreHook = nullptr;
  }
  for (HWND window : others) EnableWindow(window, TRUE);
}
