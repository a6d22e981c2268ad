// Program entry: creates the main window and runs the message loop until it closes.
#include "forms/Application.h"
#include "runtime/NoFileWrites.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

int main() {
  // The program writes nothing; the guard holds the libraries it loads to that too.
  ForbidFileWrites();
  TApplication application;
  Application->Initialize(VantuNumSettings());
  Application->CreateForm(VantuNumsForm);
  Application->Run();
  return 0;
}
