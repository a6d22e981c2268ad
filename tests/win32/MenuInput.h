// Real keys, and the popup menu as the system shows it, for the Windows suites that
// drive a form's context menu in-process.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "forms/win32/Win32Native.h"

// Keys pressed as the keyboard does: each pressed in turn, released in reverse.
inline void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *--it;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The popup menu open in this thread: its window (class #32768) and its items.
struct OpenMenu {
  HWND window = nullptr;
  HMENU menu = nullptr;
};

inline OpenMenu FindOpenMenu() {
  OpenMenu found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "#32768" && IsWindowVisible(window)) {
          reinterpret_cast<OpenMenu*>(result)->window = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  if (found.window != nullptr) found.menu = reinterpret_cast<HMENU>(SendMessageW(found.window, MN_GETHMENU, 0, 0));
  return found;
}

// One item as the system holds it: "text|radio|checked|grayed", "-" for a separator.
inline std::string DescribeItem(HMENU menu, UINT position) {
  wchar_t text[64] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = 64;
  if (!GetMenuItemInfoW(menu, position, TRUE, &info)) return "?";
  if (info.fType & MFT_SEPARATOR) return "-";
  std::string described = Narrow(text);
  if (info.fType & MFT_RADIOCHECK) described += "|radio";
  if (info.fState & MFS_CHECKED) described += "|checked";
  if (info.fState & MFS_GRAYED) described += "|grayed";
  return described;
}

// A key pressed in the open menu, posted to its window as the system's would be.
inline void PressInMenu(HWND menu, WPARAM key) {
  PostMessageW(menu, WM_KEYDOWN, key, 1);
  PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
}
