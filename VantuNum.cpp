// Program entry: creates the main window and runs the message loop until it closes.
#include "forms/Application.h"
#include "window/VantuNumMain.h"

int main() {
  TApplication application;
  Application->Initialize();
  Application->CreateForm(VantuNumsForm);
  Application->Run();
  return 0;
}
