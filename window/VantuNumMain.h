// The drill's main window: shows a number, reads it aloud on Enter, draws the next
// on the following Enter. Its context menu picks the script of the readings and
// the drill: reading numbers (the default) or writing the number a reading names,
// and speaking: each reading shown is also spoken (in hiragana, whatever the script),
// and the writing drill can hide the asked reading so it is only heard.
// How a reading is formed is the number reading's business.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "reading/NumberReading.h"
#include "speech/Speech.h"
#include "window/WriteDrill.h"

class TVantuNumsForm : public TForm {
 public:
  TVantuNumsForm();

  TLabel* ResultLbl = nullptr;     // the reading
  TEdit* NumEB = nullptr;          // the number, drawn or typed
  TComboBox* MaxRandCB = nullptr;  // the largest number a draw may give
  TLabel* Label2 = nullptr;        // caption over MaxRandCB
  TLabel* Label3 = nullptr;        // caption over NumEB
  TLabel* Label1 = nullptr;        // caption over ResultLbl
  TLabel* Label4 = nullptr;        // one-line help at the foot

  // The context menu's items.
  TMenuItem* RomajiMI = nullptr;    // readings in romaji (the default)
  TMenuItem* HiraganaMI = nullptr;  // readings in hiragana
  TMenuItem* KanjiMI = nullptr;     // readings in kanji
  TMenuItem* ReadMI = nullptr;      // the reading drill (the default)
  TMenuItem* WriteMI = nullptr;     // the writing drill
  TMenuItem* SpeakMI = nullptr;     // speak each reading (off at start)
  TMenuItem* AgainMI = nullptr;     // speak the current reading again
  TMenuItem* ListenMI = nullptr;    // the writing drill's asked reading only heard
  TMenuItem* SpeechMI = nullptr;    // disabled line: why speaking is unavailable

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void NumEBKeyPress(TObject* Sender, char& Key);
  // A script item was chosen: a reading on show is shown again in that script.
  void ScriptClick(TObject* Sender);
  // A drill item was chosen: the other drill starts.
  void DrillClick(TObject* Sender);
  // The speaking items: turn speaking on or off (the service is first contacted when
  // it is first turned on), say the current reading again, the listening drill.
  void SpeakClick(TObject* Sender);
  void AgainClick(TObject* Sender);
  void ListenClick(TObject* Sender);
  // Brings the speaking items up to date with the speech's state: while the service
  // is being reached they stay as they are; once it is unavailable the three are
  // disabled and SpeechMI shows why. Runs before the menu shows and before its
  // shortcuts act.
  void UpdateSpeechItems();

  // Draws a new number up to the selected maximum and clears the reading.
  void GenRand();
  // Reads the number in the field: shows its reading, or says why it cannot.
  void Translate();

  Script ReadingScript() const { return CurrentScript; }
  bool Writing() const { return WritingDrill; }
  const TWriteDrill& Drill() const { return WriteDrill; }
  // The speech, null until speaking is first turned on.
  TSpeech* Speech() const { return SpeechPtr.get(); }
  // Whether the writing drill's asked readings are only heard now.
  bool Listening() const;

 private:
  // What Enter does: read the number, or draw the next once a reading is shown;
  // in the writing drill, judge the answer or ask the next number.
  void EnterPressed();
  void WriteEnterPressed();
  // Shows the reading of the number text in the current script, centred.
  void ShowReading(const std::string& numberText);
  // Puts the reading's font on ResultLbl for the text: Tahoma for romaji, the
  // Japanese font for the others, smaller until the text fits the window.
  void FitReadingFont(std::string_view reading);
  // Starts and ends the writing drill; asks its next number.
  void StartWriting();
  void StopWriting();
  void AskNext();
  // Shows the text on the help line, centred.
  void ShowHelp(const std::string& text);
  // Speaks the hiragana reading of the number text when speaking is on.
  void SpeakReading(const std::string& numberText);
  // Hides the asked reading (listening) or shows it.
  void HideAsked();
  void ShowAsked();

  // Enter's next action: true once a reading is shown (draw next), false after a draw.
  bool Translated = false;
  Script CurrentScript = Script::Romaji;
  // The number text whose reading ResultLbl shows; empty when it shows none.
  std::string ReadingOf;
  bool WritingDrill = false;
  TWriteDrill WriteDrill;
  // The help line as defined, and where it stands, to restore after the writing drill.
  std::string DefinedHelp;
  int DefinedHelpLeft = 0;
  // The number text of the reading last spoken or to be spoken (shown or only heard).
  std::string SpokenOf;
  std::unique_ptr<TSpeech> SpeechPtr;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
