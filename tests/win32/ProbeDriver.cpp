// The probe form's driver on Windows: characters and keys are put in the program's
// message queue as the system puts typed ones, so they take the same path through
// the loop; the loop is run until they are handled. Also the timer behind Steps.
#include "tests/forms/ProbeTest.h"

#include <cstring>
#include <map>

#include "forms/win32/Win32Native.h"
#include "tests/support/Steps.h"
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
