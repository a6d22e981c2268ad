// The main window's handlers: start-up, the Enter cycle, the typing filter.
#include "window/VantuNumMain.h"

#include "forms/Dialogs.h"
#include "runtime/SysUtils.h"
#include "reading/NumberReading.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMessages.h"

TVantuNumsForm* VantuNumsForm = nullptr;

namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';

}  // namespace

TVantuNumsForm::TVantuNumsForm() : TForm(VantuNumsFormDefinition()) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  Label1->SetLeft(VantuNumsForm->ClientWidth() / 2 - Label1->Width() / 2);
  Randomize();
  GenRand();
}

void TVantuNumsForm::FormActivate(TObject* /*Sender*/) { NumEB->SetFocus(); }

void TVantuNumsForm::FormKeyPress(TObject* /*Sender*/, char& Key) {
  if (Key == kEnter) {
    Key = '\0';
    EnterPressed();
  } else if (Key == kEsc) {
    Close();
    Key = '\0';
  }
}

void TVantuNumsForm::NumEBKeyPress(TObject* /*Sender*/, char& Key) {
  if (Key == kBackspace || (Key >= '0' && Key <= '9')) return;
  if (Key == kEnter) {
    Key = '\0';
    EnterPressed();
    return;
  }
  if (Key == kEsc) {
    Key = '\0';
    Close();
    return;
  }
  Key = '\0';
}

void TVantuNumsForm::EnterPressed() {
  if (Translated) {
    GenRand();
  } else {
    Translate();
  }
}

void TVantuNumsForm::GenRand() {
  const int max = StrToInt(MaxRandCB->Text());
  NumEB->SetText(IntToStr(Random(max + 1)));
  ResultLbl->SetCaption("");
  Translated = false;
}

void TVantuNumsForm::Translate() {
  const ReadingOutcome outcome = ReadNumberText(NumEB->Text());
  switch (outcome.kind) {
    case ReadingOutcome::Kind::NotANumber:
      ShowMessage(kNotANumberMessage);
      NumEB->SetText("");
      return;
    case ReadingOutcome::Kind::TooLarge:
      ShowMessage(kTooLargeMessage);
      return;
    case ReadingOutcome::Kind::Reading: {
      const int w = ResultLbl->Canvas().TextWidth(outcome.text);
      ResultLbl->SetLeft(VantuNumsForm->Width() / 2 - w / 2);
      ResultLbl->SetCaption(outcome.text);
      Translated = true;
      return;
    }
  }
}
