// The application object: the forms, the message loop and its end, the active
// window; and the program's settings the forms are drawn with.
#include "forms/Application.h"

#include <algorithm>

#include "forms/Backend.h"
#include "forms/Screen.h"

TApplication* Application = nullptr;

namespace {

TFormSettings gSettings;
TWindowId gActiveWindow = nullptr;

}  // namespace

// ---- settings ----

const TFormSettings& FormSettings() { return gSettings; }

const TBitmapFamily* FindBitmapFamily(std::string_view family) {
  for (const TBitmapFamily& bitmap : gSettings.BitmapFamilies) {
    if (bitmap.Family == family) return &bitmap;
  }
  return nullptr;
}

TFont DrawnFont(TFont font) {
  if (!gSettings.ScalableStandIn.empty() && FindBitmapFamily(font.Name) != nullptr && Native::LacksHeight(font)) {
    font.Name = gSettings.ScalableStandIn;
  }
  return font;
}

TFont TextFont(TFont font, std::string_view text) {
  const bool beyondAscii = std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (beyondAscii && gSettings.BeyondAsciiFamily != nullptr) font.Name = gSettings.BeyondAsciiFamily();
  return font;
}

int ScreenPixelsPerInch() {
  static const int ppi = [] {
    const int value = Native::SystemPixelsPerInch();
    return value >= 48 && value <= 960 ? value : 96;
  }();
  return ppi;
}

std::string_view FirstInstalledFamily(std::span<const std::string_view> candidates) {
  for (const std::string_view candidate : candidates) {
    if (Native::HasFontFamily(candidate)) return candidate;
  }
  return candidates.empty() ? std::string_view() : candidates.back();
}

// ---- the active window and typed characters ----

char Native::TypedCharacter(unsigned char code, unsigned shift) {
  // Other control codes (Delete comes as 127) are editing keys, not typed text.
  const bool control = code < 32 || code == 127;
  if (control && code != '\r' && code != 0x1B && code != '\b') return '\0';
  const bool altGr = (shift & (ssCtrl | ssAlt)) == (ssCtrl | ssAlt) && !(shift & ssMeta);
  if ((shift & (ssCtrl | ssAlt | ssMeta)) && (control || !altGr)) return '\0';
  return static_cast<char>(code);
}

void Native::WindowActivated(TWindowId window) {
  if (window == gActiveWindow) return;
  gActiveWindow = window;
  if (TForm* form = TForm::OfWindow(window)) form->DoActivate();
}

TWindowId Native::ActiveWindow() { return gActiveWindow; }

// ---- the application ----

TApplication::TApplication() : title_(Native::ProgramName()) {
  if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
  Native::Finalize();
  gActiveWindow = nullptr;
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize(const TFormSettings& settings) {
  gSettings = settings;
  Native::Initialize(gSettings, title_);
}

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::ShowMainForm() {
  TForm* main = MainForm();
  if (main == nullptr) return;
  main->Show();
  main->Native()->BringToFront();
  // A form that has just been shown is the active one, before the window manager
  // gets round to focusing it.
  Native::WindowActivated(main->Native()->Id());
}

void TApplication::Run() {
  if (MainForm() == nullptr) return;
  ShowMainForm();
  Native::RunLoop(terminated_);
  terminated_ = true;
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  Native::QuitLoop();
}

void TApplication::ProcessMessages(double maxWaitSeconds) {
  if (!Native::ProcessMessages(maxWaitSeconds)) terminated_ = true;
}
