// The drill's main window: shows a number, reads it on Enter, draws the next on the
// following Enter. Its context menu picks the script of the readings, the drill
// (reading numbers, the default, or writing the number a reading names), the topic,
// speaking, and opens the help.
// The drill itself is a TDrillSession: the window passes on what the user does and
// shows what the session says.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "reading/NumberReading.h"
#include "speech/Speech.h"
#include "drill/DrillSession.h"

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
  TMenuItem* NumbersMI = nullptr;   // the drill's own numbers, 0 to 99999 (the default)
  TMenuItem* LargeMI = nullptr;     // large numbers, in groups of four digits
  TMenuItem* PricesMI = nullptr;    // prices in yen
  TMenuItem* TimesMI = nullptr;     // times of the day, 0:00 to 23:59
  TMenuItem* DatesMI = nullptr;     // days of the year
  TMenuItem* CountersMI = nullptr;  // counts with their counters
  TMenuItem* SpeakMI = nullptr;     // speak each reading (off at start)
  TMenuItem* AgainMI = nullptr;     // speak the current reading again
  TMenuItem* ListenMI = nullptr;    // the writing drill's asked reading only heard
  TMenuItem* SlowMI = nullptr;      // readings spoken slowly
  TMenuItem* NormalMI = nullptr;    // at the voice's own pace (the default)
  TMenuItem* FastMI = nullptr;      // faster
  TMenuItem* SpeechMI = nullptr;    // disabled line: why speaking is unavailable
  TMenuItem* HelpMI = nullptr;      // the box of keys and modes (F1)

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void NumEBKeyPress(TObject* Sender, char& Key);
  // The context menu's items, each passing the choice on to the session.
  void ScriptClick(TObject* Sender);
  void DrillClick(TObject* Sender);
  void TopicClick(TObject* Sender);
  // Speaking on or off (the service is first contacted when it is first turned on),
  // the current reading said again, the listening drill on or off.
  void SpeakClick(TObject* Sender);
  void AgainClick(TObject* Sender);
  void ListenClick(TObject* Sender);
  // How fast readings are spoken.
  void RateClick(TObject* Sender);
  // Shows the keys and modes in a box of their own.
  void HelpClick(TObject* Sender);

  // Draws a new number up to the selected maximum and clears the reading.
  void GenRand();
  // Reads the number in the field: shows its reading, or says why it cannot.
  void Translate();

  // The drill: what it asks, shows and has scored.
  const TDrillSession& Session() const { return DrillSession; }
  // The speech, null until speaking is first turned on.
  TSpeech* Speech() const { return SpeechPtr.get(); }

 private:
  // What Enter does: in the reading drill read the number, or draw the next once a
  // reading is shown (Translated); in the writing drill, judge the answer or ask the next.
  void EnterPressed();
  // The largest number a draw may give: the list's selected entry.
  long long Maximum() const;
  // Tells the session where the speech stands (it changes on its own thread).
  void SyncSpeech();
  // Shows the session's state: the one place that writes what the drill shows to the
  // controls and the menu.
  void Render();
  void RenderReading();
  // Shows a reading of a topic that groups digits: shrunk, or broken onto two lines.
  void ShowLongReading(const std::string& reading);
  void RenderMenu();
  // The list's entries and the field's place and font for the topic.
  void RenderTopic();
  // Puts the reading's font on ResultLbl for the text: Tahoma for romaji, the
  // Japanese font for the others, smaller until the text fits the window.
  void FitReadingFont(std::string_view reading);
  // The reading label takes the font (as designed) when it is another than its own.
  void SetReadingFont(const TFont& designed);
  // The width of the text in the font as designed, scaled to the screen.
  int WidthIn(const TFont& designed, std::string_view text) const;
  // Lowers the font's height, not below `lowest`, until every text fits in `room` pixels.
  void ShrinkToFit(TFont& designed, int lowest, std::initializer_list<std::string_view> texts, int room) const;
  // Gives the help line the font its text needs, in the colour.
  void SetHelpFont(std::string_view text, TColor color);
  // Shows the message box of a refusal.
  void ShowRefusal(TDrillSession::TRefusal refusal) const;

  TDrillSession DrillSession;
  // What the controls show of the session: the field's last text from it, the reading
  // and its script as last drawn (none before the first, which empties the label).
  unsigned FieldSerial = 0;
  std::optional<std::string> ShownReading;
  Script ShownScript = Script::Romaji;
  Topic ShownTopic = Topic::Number;
  bool ShownWriting = false;
  // The help line as defined, and where it stands, to restore after the writing drill.
  std::string DefinedHelp;
  int DefinedHelpLeft = 0;
  std::unique_ptr<TSpeech> SpeechPtr;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
