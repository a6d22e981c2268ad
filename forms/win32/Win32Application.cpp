// The toolkit over Win32: start-up, the screen, and the message loop with
// shortcuts, the keyboard's context menu, key preview and Tab.
#include <string>

#include "forms/Menus.h"
#include "forms/win32/Win32Native.h"
// After windows.h, which it builds on.
#include <commctrl.h>

// The virtual key of a letter or digit is its upper-case character.
const TKeyCodes kWin32KeyCodes = {
    .FirstLetter = 'A',
    .FirstDigit = '0',
    .Named = {VK_F1,  VK_F2,   VK_F3,  VK_F4,     VK_F5,     VK_F6,    VK_F7,   VK_F8, VK_F9,    VK_F10, VK_F11,
              VK_F12, VK_APPS, VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN},
};

unsigned ShiftHeld() {
  const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return (held(VK_SHIFT) ? ssShift : 0u) | (held(VK_MENU) ? ssAlt : 0u) | (held(VK_CONTROL) ? ssCtrl : 0u) |
         (held(VK_LWIN) || held(VK_RWIN) ? ssMeta : 0u);
}

TKeyDown KeyDownOf(const MSG& message) {
  return {KeyOfCode(static_cast<int>(message.wParam), kWin32KeyCodes), ShiftHeld()};
}

namespace {

// The key-up of a key the loop took for the context menu, kept from the windows
// too (F10's would open the window menu).
WPARAM gSwallowedKeyUp = 0;

// The key half of a key event (Windows reports the character it types apart, in the
// WM_CHAR that translation makes of it), before any window sees it. Taken by the
// form's rules, the key is neither dispatched nor translated: it types no character
// either (Ctrl+R would type 0x12).
bool PreTranslateKeyDown(Win32Form& form, const MSG& message) {
  const TKeyDown down = KeyDownOf(message);
  const TKeyDecision decision =
      form.Events.KeyEvent(ControlOf(message.hwnd), {.Key = down.Key, .Shift = down.Shift, .Code = 0});
  if (decision.Action != TKeyAction::ShortCut) return false;
  if (IsContextMenuKey(down.Key, down.Shift)) gSwallowedKeyUp = message.wParam;
  return true;
}

}  // namespace

bool PreTranslateFormMessage(MSG& message) {
  if ((message.message == WM_KEYUP || message.message == WM_SYSKEYUP) && gSwallowedKeyUp != 0 &&
      message.wParam == gSwallowedKeyUp) {
    gSwallowedKeyUp = 0;
    return true;
  }
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    Win32Form* form = FormOf(GetAncestor(message.hwnd, GA_ROOT));
    return form != nullptr && PreTranslateKeyDown(*form, message);
  }
  if (message.message != WM_CHAR) return false;
  Win32Form* form = FormOf(GetAncestor(message.hwnd, GA_ROOT));
  if (form == nullptr) return false;
  Win32Control* control = ControlOf(message.hwnd);
  if (message.wParam == '\t') return true;  // typed by a Tab the form took or left to the system

  // Messages are taken in Unicode, so text beyond ASCII (kana from the keyboard or an
  // input method) reaches the Unicode fields whole. The form's handlers see such a
  // character as the first byte of its UTF-8, as on the other backend.
  const auto unit = static_cast<unsigned>(message.wParam & 0xFFFF);
  const auto code = static_cast<unsigned char>(unit < 0x80                       ? unit
                                               : unit < 0x800                    ? 0xC0 | (unit >> 6)
                                               : unit >= 0xD800 && unit < 0xE000 ? 0xF0
                                                                                 : 0xE0 | (unit >> 12));
  // With its list dropped down a combo box keeps Enter and Esc to close the list.
  if (control != nullptr && control->Kind == TControlClass::ComboBox && (code == '\r' || code == 0x1B) &&
      SendMessageA(control->Handle, CB_GETDROPPEDSTATE, 0, 0)) {
    return false;
  }
  // The character half of the key event.
  const TKeyDecision decision =
      form->Events.KeyEvent(control, {.Key = TKey::Other, .Shift = ShiftHeld(), .Code = code});
  switch (decision.Action) {
    case TKeyAction::ShortCut:
    case TKeyAction::Swallowed:
      return true;
    case TKeyAction::Replaced:
      message.wParam = static_cast<unsigned char>(decision.Character);
      return false;
    case TKeyAction::Typed:
    case TKeyAction::PassOn:
      return false;
  }
  return false;
}

namespace {

// Takes one message through key preview, translation and dispatch.
void HandleMessage(MSG& message) {
  if (PreTranslateFormMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

std::string Native::ProgramName() {
  // The executable's file name without folder and extension.
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, length);
  const auto slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void Native::Initialize(const TFormSettings& /*settings*/, const std::string& /*title*/) {
  // The forms scale themselves to the screen's resolution, so the system need not
  // stretch their pictures: it is told so, and reports the real resolution.
  SetProcessDPIAware();
  // Tool-tips (the hints) come from the common controls; without a visual-style
  // manifest they are the classic ones.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

void Native::Finalize() {}

int Native::SystemPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int value = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return value;
}

void Native::RunLoop(const bool& /*terminated*/) {
  // The loop ends on the quit message QuitLoop posts, taking it off the queue.
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
}

bool Native::ProcessMessages(double maxWaitSeconds) {
  const auto milliseconds = static_cast<DWORD>(maxWaitSeconds > 0.0 ? maxWaitSeconds * 1000.0 : 0.0);
  MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    HandleMessage(message);
  }
  return true;
}

void Native::QuitLoop() {
  // Ends the message loop, and on its way any modal loop running inside it.
  PostQuitMessage(0);
}
