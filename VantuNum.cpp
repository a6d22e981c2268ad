// Program entry: creates the main window and runs the message loop until it closes.
#include "forms/Application.h"
#include "runtime/NoFileWrites.h"
#include "speech/Speech.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

int main() {
  // The speech service, should speaking be turned on and none be running, is started
  // through a small process launched here, before the guard, so that it runs outside the
  // program as the system service it is (a sleeping process until then: see README).
  PrepareSpeechServiceStarter();
  // The program writes nothing; the guard holds the libraries it loads to that too.
  ForbidFileWrites();
  TApplication application;
  Application->Initialize(VantuNumSettings());
  Application->CreateForm(VantuNumsForm);
  Application->Run();
  return 0;
}
