// The drill's main window: shows a number, reads it aloud on Enter, draws the next
// on the following Enter. Its context menu picks the script of the readings and
// the drill: reading numbers (the default) or writing the number a reading names.
// How a reading is formed is the number reading's business.
#pragma once

#include <string>
#include <string_view>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "reading/NumberReading.h"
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

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void NumEBKeyPress(TObject* Sender, char& Key);
  // A script item was chosen: a reading on show is shown again in that script.
  void ScriptClick(TObject* Sender);
  // A drill item was chosen: the other drill starts.
  void DrillClick(TObject* Sender);

  // Draws a new number up to the selected maximum and clears the reading.
  void GenRand();
  // Reads the number in the field: shows its reading, or says why it cannot.
  void Translate();

  Script ReadingScript() const { return CurrentScript; }
  bool Writing() const { return WritingDrill; }
  const TWriteDrill& Drill() const { return WriteDrill; }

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

  // Enter's next action: true once a reading is shown (draw next), false after a draw.
  bool Translated = false;
  Script CurrentScript = Script::Romaji;
  // The number text whose reading ResultLbl shows; empty when it shows none.
  std::string ReadingOf;
  // The designed height of the Japanese font on ResultLbl, 0 while it has Tahoma.
  int JapaneseHeight = 0;
  bool WritingDrill = false;
  TWriteDrill WriteDrill;
  // The help line as defined, and where it stands, to restore after the writing drill.
  std::string DefinedHelp;
  int DefinedHelpLeft = 0;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
