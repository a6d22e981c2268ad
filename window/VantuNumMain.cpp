// The main window's handlers: start-up, the Enter cycle, the typing filter, the
// context menu's choices, and the one place that shows the drill's state.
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

// A Japanese reading keeps this far from each side of the client area (at 96 pixels
// per inch, scaled like the window).
constexpr int kReadingMargin = 8;

}  // namespace

TVantuNumsForm::TVantuNumsForm()
    : TForm(VantuNumsFormDefinition()), DrillSession([this](std::string_view hiragana) {
        if (SpeechPtr) SpeechPtr->Speak(hiragana);
      }) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  Label1->SetLeft(VantuNumsForm->ClientWidth() / 2 - Label1->Width() / 2);
  DefinedHelp = Label4->Caption();
  DefinedHelpLeft = Label4->Left();
  PopupMenu()->OnPopup = [this](TObject*) {
    SyncSpeech();
    RenderMenu();
  };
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
  if (DrillSession.Writing()) {
    SyncSpeech();
    ShowRefusal(DrillSession.Answer(NumEB->Text(), Maximum()));
    Render();
  } else if (DrillSession.Translated()) {
    GenRand();
  } else {
    Translate();
  }
}

void TVantuNumsForm::GenRand() {
  DrillSession.Draw(Maximum());
  Render();
}

void TVantuNumsForm::Translate() {
  ShowRefusal(DrillSession.Translate(NumEB->Text()));
  Render();
}

int TVantuNumsForm::Maximum() const { return StrToInt(MaxRandCB->Text()); }

void TVantuNumsForm::ShowRefusal(TDrillSession::TRefusal refusal) {
  switch (refusal) {
    case TDrillSession::TRefusal::NotANumber:
      ShowMessage(kNotANumberMessage);
      return;
    case TDrillSession::TRefusal::TooLarge:
      ShowMessage(kTooLargeMessage);
      return;
    case TDrillSession::TRefusal::Accepted:
      return;
  }
}

void TVantuNumsForm::ScriptClick(TObject* Sender) {
  DrillSession.SetScript(Sender == KanjiMI ? Script::Kanji : Sender == HiraganaMI ? Script::Hiragana : Script::Romaji);
  Render();
}

void TVantuNumsForm::DrillClick(TObject* Sender) {
  SyncSpeech();
  DrillSession.SetMode(Sender == WriteMI ? TDrillSession::TMode::Write : TDrillSession::TMode::Read, Maximum());
  Render();
}

void TVantuNumsForm::SpeakClick(TObject* /*Sender*/) {
  const bool on = !DrillSession.Speaking();
  if (on && !SpeechPtr) {
    SpeechPtr = std::make_unique<TSpeech>();
    SpeechPtr->Open();
  }
  if (!on && SpeechPtr) SpeechPtr->Cancel();
  SyncSpeech();
  DrillSession.SetSpeaking(on);
  Render();
}

void TVantuNumsForm::AgainClick(TObject* /*Sender*/) {
  SyncSpeech();
  DrillSession.SayAgain();
  Render();
}

void TVantuNumsForm::ListenClick(TObject* /*Sender*/) {
  SyncSpeech();
  DrillSession.SetListenOnly(!DrillSession.Menu().ListenChecked);
  Render();
}

void TVantuNumsForm::SyncSpeech() {
  if (SpeechPtr) DrillSession.SetSpeechState(SpeechPtr->State(), SpeechPtr->Reason());
}

void TVantuNumsForm::Render() {
  const TDrillSession::TFieldText& field = DrillSession.Field();
  if (field.Serial != FieldSerial) {
    FieldSerial = field.Serial;
    NumEB->SetText(field.Text);
    if (field.Focus) NumEB->SetFocus();
  }
  RenderReading();
  const std::string caption = DrillSession.Caption(VantuNumsFormDefinition().Caption);
  if (caption != Caption()) SetCaption(caption);
  const std::string help = DrillSession.Help();
  if (help.empty()) {
    if (Label4->Caption() != DefinedHelp) {
      Label4->SetCaption(DefinedHelp);
      Label4->SetLeft(DefinedHelpLeft);
    }
  } else if (help != Label4->Caption()) {
    Label4->SetCaption(help);
    Label4->SetLeft(ClientWidth() / 2 - Label4->Width() / 2);
  }
  RenderMenu();
}

void TVantuNumsForm::RenderReading() {
  const std::string& reading = DrillSession.Reading();
  if (reading == ShownReading && DrillSession.ReadingScript() == ShownScript) return;
  const bool scriptChanged = DrillSession.ReadingScript() != ShownScript;
  ShownReading = reading;
  ShownScript = DrillSession.ReadingScript();
  if (reading.empty()) {
    // The label's left edge stays where the last reading put it.
    ResultLbl->SetCaption("");
    if (scriptChanged && ShownScript == Script::Romaji) FitReadingFont("");
    return;
  }
  FitReadingFont(reading);
  const int w = ResultLbl->Canvas().TextWidth(reading);
  ResultLbl->SetLeft(VantuNumsForm->Width() / 2 - w / 2);
  ResultLbl->SetCaption(reading);
}

void TVantuNumsForm::RenderMenu() {
  const TDrillSession::TMenuView menu = DrillSession.Menu();
  RomajiMI->Checked = menu.CheckedScript == Script::Romaji;
  HiraganaMI->Checked = menu.CheckedScript == Script::Hiragana;
  KanjiMI->Checked = menu.CheckedScript == Script::Kanji;
  ReadMI->Checked = menu.CheckedMode == TDrillSession::TMode::Read;
  WriteMI->Checked = menu.CheckedMode == TDrillSession::TMode::Write;
  SpeakMI->Checked = menu.SpeakChecked;
  SpeakMI->Enabled = menu.SpeakEnabled;
  AgainMI->Enabled = menu.AgainEnabled;
  ListenMI->Checked = menu.ListenChecked;
  ListenMI->Enabled = menu.ListenEnabled;
  SpeechMI->Caption = menu.SpeechReason;
  SpeechMI->Visible = !menu.SpeechReason.empty();
}

void TVantuNumsForm::FitReadingFont(std::string_view reading) {
  TFont designed = ReadingFont();
  if (DrillSession.ReadingScript() != Script::Romaji) {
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
