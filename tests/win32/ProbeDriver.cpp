// The probe form's driver on Windows: characters and keys are put in the program's
// message queue as the system puts typed ones, so they take the same path through
// the loop; the loop is run until they are handled. Also the timer behind Steps.
#include "tests/forms/ProbeTest.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "forms/win32/Win32Native.h"
#include "tests/support/Steps.h"
#include "tests/win32/MenuInput.h"
#include "tests/support/WaitUntil.h"

namespace {

// Processes what is queued now, and what handling it queues in turn.
void PumpQueued() {
  for (int i = 0; i < 5; ++i) Application->ProcessMessages(0.0);
}

}  // namespace

namespace ProbeDriver {

void Prepare() {}

bool ShowAndFocus(TApplication& app, Probe::TProbeForm& form) {
  app.ShowMainForm();
  form.FieldEB->SetFocus();
  return WaitUntil([&form] { return form.FieldEB->Focused(); });
}

void Type(std::string_view text) {
  for (const char key : text) {
    PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(key), 1);
    PumpQueued();
  }
}

void PressTab() {
  PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
  PumpQueued();
}

void Press(ListKey key) {
  WPARAM code = 0;
  switch (key) {
    case ListKey::Up:
      code = VK_UP;
      break;
    case ListKey::Down:
      code = VK_DOWN;
      break;
    case ListKey::Home:
      code = VK_HOME;
      break;
    case ListKey::End:
      code = VK_END;
      break;
    case ListKey::PageUp:
      code = VK_PRIOR;
      break;
    case ListKey::PageDown:
      code = VK_NEXT;
      break;
  }
  PostMessageA(GetFocus(), WM_KEYDOWN, code, 1);
  PostMessageA(GetFocus(), WM_KEYUP, code, 0xC0000001);
  PumpQueued();
}

void Paste(const TForm& form, std::string_view text) {
  if (!OpenClipboard(NativeHandle(form))) return;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  auto* bytes = static_cast<char*>(GlobalLock(memory));
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = '\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  Type("\x16");  // Ctrl+V, as the system translates the keys
}

void PressKey(TKey key, unsigned shift) {
  WORD virtualKey = 0;
  const int code = static_cast<int>(key);
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    virtualKey = static_cast<WORD>(code);  // a letter's or digit's virtual key is its character
  } else {
    for (size_t i = 0; i < kNamedKeys.size(); ++i) {
      if (kNamedKeys[i] == key) virtualKey = static_cast<WORD>(kWin32KeyCodes.Named[i]);
    }
  }
  if ((shift & ssCtrl) && (shift & ssShift)) {
    PressKeys({VK_CONTROL, VK_SHIFT, virtualKey});
  } else if (shift & ssCtrl) {
    PressKeys({VK_CONTROL, virtualKey});
  } else if (shift & ssShift) {
    PressKeys({VK_SHIFT, virtualKey});
  } else {
    PressKeys({virtualKey});
  }
}

namespace {

// The open menus of this thread (their windows' class is #32768), the menu itself
// first and each sub-menu after the menu it was opened from.
std::vector<HMENU> OpenMenus() {
  std::vector<HMENU> open;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "#32768" && IsWindowVisible(window)) {
          auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
          if (menu != nullptr) reinterpret_cast<std::vector<HMENU>*>(result)->push_back(menu);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&open));
  const auto opens = [](HMENU menu, HMENU sub) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      if (GetSubMenu(menu, i) == sub) return true;
    }
    return false;
  };
  std::vector<HMENU> ordered;
  // The first is the one no other opens; then, each time, the one the last opens.
  for (HMENU candidate : open) {
    if (std::none_of(open.begin(), open.end(), [&](HMENU other) { return opens(other, candidate); })) {
      ordered.push_back(candidate);
    }
  }
  while (!ordered.empty() && ordered.size() < open.size()) {
    const auto next =
        std::find_if(open.begin(), open.end(), [&](HMENU candidate) { return opens(ordered.back(), candidate); });
    if (next == open.end()) break;
    ordered.push_back(*next);
  }
  return ordered;
}

}  // namespace

std::vector<std::string> MenuShown(int depth) {
  const std::vector<HMENU> open = OpenMenus();
  std::vector<std::string> shown;
  if (depth < 0 || static_cast<size_t>(depth) >= open.size()) return shown;
  HMENU menu = open[static_cast<size_t>(depth)];
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    std::string line = DescribeItem(menu, static_cast<UINT>(i));
    if (GetSubMenu(menu, i) != nullptr) line += "|sub";
    shown.push_back(line);
  }
  return shown;
}

MenuHighlight Highlight() {
  const std::vector<HMENU> open = OpenMenus();
  MenuHighlight found;
  for (size_t depth = 0; depth < open.size(); ++depth) {
    for (int i = 0; i < GetMenuItemCount(open[depth]); ++i) {
      wchar_t text[64] = {};
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_STATE | MIIM_STRING;
      info.dwTypeData = text;
      info.cch = 64;
      if (GetMenuItemInfoW(open[depth], static_cast<UINT>(i), TRUE, &info) && (info.fState & MFS_HILITE)) {
        std::string caption = Narrow(text);
        caption = caption.substr(0, caption.find('\t'));
        found = {caption, static_cast<int>(depth)};
      }
    }
  }
  return found;
}

bool MenuOpen() { return !OpenMenus().empty(); }

bool WaitUntil(const std::function<bool()>& done) {
  return ::WaitUntil(done, [] { Application->ProcessMessages(0.01); }, 5.0);
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

}  // namespace ProbeDriver

// ---- Steps: the ticks come from a thread timer, which has no data of its own ----

namespace {

std::map<UINT_PTR, Steps*>& Running() {
  static std::map<UINT_PTR, Steps*> running;
  return running;
}

void CALLBACK StepsTick(HWND, UINT, UINT_PTR timer, DWORD) {
  const auto found = Running().find(timer);
  if (found != Running().end()) found->second->Tick();
}

}  // namespace

void Steps::StartTicks() {
  const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(kTickSeconds * 1000), StepsTick);
  Running()[timer] = this;
  timer_ = reinterpret_cast<void*>(timer);
}

void Steps::StopTicks() {
  const auto timer = reinterpret_cast<UINT_PTR>(timer_);
  KillTimer(nullptr, timer);
  Running().erase(timer);
}
