// The message box: titled with the application's title, in the program's message
// font, and the window active before it active again once it is closed.
#include "forms/Dialogs.h"

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/Screen.h"
#include "forms/Settings.h"

void ShowMessage(std::string_view text) {
  const std::string title = Application != nullptr ? Application->Title() : std::string();
  const TWindowId previous = Native::ActiveWindow();
  TForm* owner = TForm::OfWindow(previous);
  if (owner != nullptr && !owner->Visible()) owner = nullptr;
  const TFont font = DrawnFont(TDesignScale{ScreenPixelsPerInch(), 96}(FormSettings().MessageFont));
  Native::ShowMessageBox(title, text, font, owner != nullptr ? owner->Native() : nullptr);
  if (owner != nullptr && Native::ActiveWindow() != previous) {
    owner->Native()->Activate();
    Native::WindowActivated(previous);
  }
}
