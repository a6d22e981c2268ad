// The application object over Win32: start-up, the message loop with key preview,
// form activation.
#include "forms/Application.h"

#include <string>

#include "forms/win32/Win32Native.h"
// After windows.h, which it builds on.
#include <commctrl.h>

TApplication* Application = nullptr;

namespace {

HWND gActiveWindow = nullptr;

// The executable's file name without folder and extension, the default title.
std::string ModuleTitle() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, length);
  const auto slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// The character a WM_CHAR message types, as the form layer routes it: Enter, Esc
// and Backspace as their control codes, printable text as its byte. Returns '\0'
// for other control codes (Ctrl+C, Ctrl+V and the like are the control's editing
// shortcuts) and for Backspace, Enter or Esc made with Ctrl held.
char TypedCharacter(const MSG& message) {
  const auto code = static_cast<unsigned char>(message.wParam & 0xFF);
  if (code == '\b' || code == '\r' || code == 0x1B) {
    return (GetKeyState(VK_CONTROL) & 0x8000) ? '\0' : static_cast<char>(code);
  }
  if (code < 32 || code == 127) return '\0';
  return static_cast<char>(code);
}

// Moves the focus to the next (or previous) focusable control in tab order, round.
void Tab(TForm& form, bool backwards) {
  const std::vector<TControl*> order = form.TabOrder();
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  int current = -1;
  for (int i = 0; i < count; ++i) {
    if (order[static_cast<size_t>(i)]->Focused()) current = i;
  }
  for (int step = 1; step <= count; ++step) {
    const int next = current < 0 ? (backwards ? count - step : step - 1)
                                 : ((current + (backwards ? -step : step)) % count + count) % count;
    TControl* control = order[static_cast<size_t>(next)];
    if (control->CanFocus()) {
      control->SetFocus();
      return;
    }
  }
}

}  // namespace

HWND ActiveWindow() { return gActiveWindow; }

void ActivateWindow(HWND window) {
  if (window == gActiveWindow) return;
  gActiveWindow = window;
  if (TForm* form = FormOf(window)) form->DoActivate();
}

bool PreTranslateFormMessage(MSG& message) {
  if (message.message != WM_CHAR && !(message.message == WM_KEYDOWN && message.wParam == VK_TAB)) return false;
  TForm* form = FormOf(GetAncestor(message.hwnd, GA_ROOT));
  if (form == nullptr) return false;
  TNativeControl* native = NativeOf(message.hwnd);

  if (message.message == WM_KEYDOWN) {
    // Tab and Shift+Tab step through the controls; Ctrl+Tab and Alt+Tab are not ours.
    if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return false;
    Tab(*form, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
    return true;
  }
  if (message.wParam == '\t') return true;  // typed by the Tab handled above

  const char key = TypedCharacter(message);
  if (key == '\0') return false;
  // With its list dropped down a combo box keeps Enter and Esc to close the list.
  if (native != nullptr && native->Kind == TNativeKind::ComboBox && (key == '\r' || key == 0x1B) &&
      SendMessageA(native->Handle, CB_GETDROPPEDSTATE, 0, 0)) {
    return false;
  }
  const char routed = form->RouteKeyPress(native != nullptr ? native->Control : nullptr, key);
  if (routed == '\0') return true;
  message.wParam = static_cast<unsigned char>(routed);
  return false;
}

TApplication::TApplication() : title_(ModuleTitle()) {
  if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
  gActiveWindow = nullptr;
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  // The forms scale themselves to the screen's resolution, so the system need not
  // stretch their pictures: it is told so, and reports the real resolution.
  SetProcessDPIAware();
  // Tool-tips (the hints) come from the common controls; without a visual-style
  // manifest they are the classic ones.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::ShowMainForm() {
  TForm* main = MainForm();
  if (main == nullptr) return;
  main->Show();
  SetForegroundWindow(main->Native()->Handle);
  // Showing a window activates it; this covers a system that would not.
  ActivateWindow(main->Native()->Handle);
}

namespace {

// Takes one message through key preview, translation and dispatch.
void HandleMessage(MSG& message) {
  if (PreTranslateFormMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

void TApplication::Run() {
  if (MainForm() == nullptr) return;
  ShowMainForm();
  // The loop ends on the quit message Terminate posts, taking it off the queue.
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  terminated_ = true;
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  // Ends the message loop, and on its way any modal loop running inside it.
  PostQuitMessage(0);
}

void TApplication::ProcessMessages(double maxWaitSeconds) {
  const auto milliseconds = static_cast<DWORD>(maxWaitSeconds > 0.0 ? maxWaitSeconds * 1000.0 : 0.0);
  MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
  MSG message{};
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      terminated_ = true;
      break;
    }
    HandleMessage(message);
  }
}
