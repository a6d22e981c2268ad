// The main window's handlers: start-up, the Enter cycle, the typing filter, the
// context menu's script, drill and speaking choices.
#include "window/VantuNumMain.h"

#include "forms/Dialogs.h"
#include "runtime/SysUtils.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMessages.h"
#include "window/VantuNumSettings.h"

TVantuNumsForm* VantuNumsForm = nullptr;

namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';

constexpr const char* kAskingHelp = "Type the number in digits and press Enter (Enter on an empty field shows it)";
constexpr const char* kNextHelp = " - Enter for the next number";

// A Japanese reading keeps this far from each side of the client area (at 96 pixels
// per inch, scaled like the window).
constexpr int kReadingMargin = 8;

}  // namespace

TVantuNumsForm::TVantuNumsForm() : TForm(VantuNumsFormDefinition()) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  Label1->SetLeft(VantuNumsForm->ClientWidth() / 2 - Label1->Width() / 2);
  DefinedHelp = Label4->Caption();
  DefinedHelpLeft = Label4->Left();
  PopupMenu()->OnPopup = [this](TObject*) { UpdateSpeechItems(); };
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
  if (WritingDrill) {
    WriteEnterPressed();
  } else if (Translated) {
    GenRand();
  } else {
    Translate();
  }
}

void TVantuNumsForm::GenRand() {
  const int max = StrToInt(MaxRandCB->Text());
  NumEB->SetText(IntToStr(Random(max + 1)));
  ResultLbl->SetCaption("");
  ReadingOf.clear();
  SpokenOf.clear();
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
    case ReadingOutcome::Kind::Reading:
      ShowReading(NumEB->Text());
      SpeakReading(NumEB->Text());
      Translated = true;
      return;
  }
}

void TVantuNumsForm::ShowReading(const std::string& numberText) {
  const std::string reading = ReadNumberText(numberText, CurrentScript).text;
  FitReadingFont(reading);
  const int w = ResultLbl->Canvas().TextWidth(reading);
  ResultLbl->SetLeft(VantuNumsForm->Width() / 2 - w / 2);
  ResultLbl->SetCaption(reading);
  ReadingOf = numberText;
}

void TVantuNumsForm::FitReadingFont(std::string_view reading) {
  TFont designed = ReadingFont();
  if (CurrentScript != Script::Romaji) {
    // The largest height up to the reading's own at which the text fits inside the
    // margins: never clipped, never wrapped.
    designed.Name = JapaneseFontFamily();
    const int room = ClientWidth() - 2 * DesignScale()(kReadingMargin);
    for (; designed.Height > 1; --designed.Height) {
      const TFont scaled = DesignScale()(designed);
      if (TCanvas(scaled).TextWidth(reading) <= room) break;
    }
  }
  // The label takes a font only when it changes (each change re-measures and redraws it).
  const TFont scaled = DesignScale()(designed);
  if (scaled.Name != ResultLbl->Font().Name || scaled.Height != ResultLbl->Font().Height) {
    ResultLbl->SetFont(designed);
  }
}

void TVantuNumsForm::ScriptClick(TObject* /*Sender*/) {
  const Script chosen = KanjiMI->Checked ? Script::Kanji : HiraganaMI->Checked ? Script::Hiragana : Script::Romaji;
  if (chosen == CurrentScript) return;
  CurrentScript = chosen;
  if (!ReadingOf.empty()) {
    ShowReading(ReadingOf);
  } else if (CurrentScript == Script::Romaji) {
    FitReadingFont("");
  }
}

void TVantuNumsForm::DrillClick(TObject* /*Sender*/) {
  if (WriteMI->Checked == WritingDrill) return;
  if (WriteMI->Checked) {
    StartWriting();
  } else {
    StopWriting();
  }
  UpdateSpeechItems();
}

void TVantuNumsForm::SpeakClick(TObject* /*Sender*/) {
  if (SpeakMI->Checked && !SpeechPtr) {
    SpeechPtr = std::make_unique<TSpeech>();
    SpeechPtr->Open();
  }
  if (!SpeakMI->Checked && SpeechPtr) SpeechPtr->Cancel();
  UpdateSpeechItems();
  if (WritingDrill && WriteDrill.Asking() && !Listening()) ShowAsked();
}

void TVantuNumsForm::AgainClick(TObject* /*Sender*/) {
  if (!SpokenOf.empty()) SpeakReading(SpokenOf);
}

void TVantuNumsForm::ListenClick(TObject* /*Sender*/) {
  UpdateSpeechItems();
  if (!WritingDrill || !WriteDrill.Asking()) return;
  if (Listening()) {
    HideAsked();
  } else {
    ShowAsked();
  }
}

void TVantuNumsForm::UpdateSpeechItems() {
  if (SpeechPtr && SpeechPtr->State() == TSpeechState::Unavailable) {
    if (!SpeechMI->Visible) {
      SpeechMI->Caption = SpeechPtr->Reason();
      SpeechMI->Visible = true;
      SpeakMI->SetChecked(false);
      ListenMI->SetChecked(false);
      if (WritingDrill && WriteDrill.Asking()) ShowAsked();
    }
    SpeakMI->Enabled = false;
    AgainMI->Enabled = false;
    ListenMI->Enabled = false;
    return;
  }
  AgainMI->Enabled = SpeakMI->Checked;
  ListenMI->Enabled = SpeakMI->Checked && WritingDrill && SpeechPtr && SpeechPtr->Available();
}

bool TVantuNumsForm::Listening() const { return WritingDrill && ListenMI->Checked && ListenMI->Enabled; }

void TVantuNumsForm::SpeakReading(const std::string& numberText) {
  SpokenOf = numberText;
  if (SpeakMI->Checked && SpeechPtr) SpeechPtr->Speak(ReadNumberText(numberText, Script::Hiragana).text);
}

void TVantuNumsForm::HideAsked() {
  ResultLbl->SetCaption("");
  ReadingOf.clear();
}

void TVantuNumsForm::ShowAsked() {
  if (ReadingOf.empty()) ShowReading(IntToStr(WriteDrill.Number()));
}

void TVantuNumsForm::StartWriting() {
  WritingDrill = true;
  WriteDrill.Reset();
  SetCaption(ScoreCaption(VantuNumsFormDefinition().Caption, 0, 0));
  AskNext();
}

void TVantuNumsForm::StopWriting() {
  WritingDrill = false;
  WriteDrill.Reset();
  SetCaption(VantuNumsFormDefinition().Caption);
  Label4->SetCaption(DefinedHelp);
  Label4->SetLeft(DefinedHelpLeft);
  GenRand();
}

void TVantuNumsForm::AskNext() {
  const int number = Random(StrToInt(MaxRandCB->Text()) + 1);
  WriteDrill.Ask(number);
  UpdateSpeechItems();
  ShowReading(IntToStr(number));
  if (Listening()) HideAsked();
  SpeakReading(IntToStr(number));
  NumEB->SetText("");
  NumEB->SetFocus();
  ShowHelp(kAskingHelp);
}

void TVantuNumsForm::WriteEnterPressed() {
  if (!WriteDrill.Asking()) {
    AskNext();
    return;
  }
  const TWriteDrill::TVerdict verdict = WriteDrill.Answer(NumEB->Text());
  if (verdict == TWriteDrill::TVerdict::NotANumber) {
    ShowMessage(kNotANumberMessage);
    NumEB->SetText("");
    return;
  }
  ShowAsked();
  SetCaption(ScoreCaption(VantuNumsFormDefinition().Caption, WriteDrill.RightCount(), WriteDrill.AskedCount()));
  ShowHelp(VerdictText(verdict, WriteDrill.Number()) + kNextHelp);
  if (verdict != TWriteDrill::TVerdict::Right) NumEB->SetText(IntToStr(WriteDrill.Number()));
}

void TVantuNumsForm::ShowHelp(const std::string& text) {
  Label4->SetCaption(text);
  Label4->SetLeft(ClientWidth() / 2 - Label4->Width() / 2);
}
