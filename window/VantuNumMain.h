// The drill's main window: shows a number, reads it on Enter, draws the next on the
// following Enter. Its context menu picks the script of the readings, the drill
// (reading numbers, the default, or writing the number a reading names), the topic,
// speaking, and opens the help.
// The drill itself is a TDrillSession, the one holder of its state: the window passes
// on what the user does, carries out what the session's answer asks (a message box, the
// field's text, a reading spoken) and shows the session's state in one Render.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "drill/Draws.h"
#include "drill/DrillSession.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "reading/Reading.h"
#include "speech/Speech.h"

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

  // The context menu's items of their own; the scripts, drills, topics and speeds are
  // rows of the drill's tables, each item carrying its row in Tag.
  TMenuItem* SpeakMI = nullptr;   // speak each reading (off at start)
  TMenuItem* AgainMI = nullptr;   // speak the current reading again
  TMenuItem* ListenMI = nullptr;  // the writing drill's asked reading only heard
  TMenuItem* SpeechMI = nullptr;  // disabled line: why speaking is unavailable
  TMenuItem* HelpMI = nullptr;    // the box of keys and modes (F1)

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void NumEBKeyPress(TObject* Sender, char& Key);
  // The user changed the field's text.
  void NumEBChange(TObject* Sender);
  // The user picked another entry of the list of maxima.
  void MaxRandCBChange(TObject* Sender);
  // The context menu's items of the tables, each passing its row on to the session.
  void ScriptClick(TObject* Sender);
  void DrillClick(TObject* Sender);
  void TopicClick(TObject* Sender);
  // How fast readings are spoken.
  void RateClick(TObject* Sender);
  // Speaking on or off (the service is first contacted when it is first turned on),
  // the current reading said again, the listening drill on or off.
  void SpeakClick(TObject* Sender);
  void AgainClick(TObject* Sender);
  void ListenClick(TObject* Sender);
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
  // Runs what the user did on the session: first tells it where the speech stands (the
  // one place that reads it: it changes on the speech's own thread), then carries out
  // what the session answers and renders.
  void Act(const std::function<TDrillSession::TActions()>& action);
  // What the session asks besides showing: the message box, then the field's text
  // and focus, then the reading spoken.
  void Carry(const TDrillSession::TActions& actions);
  // Writes every control and the menu from the session's state; as often as it is
  // called, with the same result.
  void Render();
  void RenderControls();
  void RenderReading();
  // Shows a reading of a topic that groups digits: shrunk, or broken onto two lines.
  void ShowLongReading(const std::string& reading);
  void RenderHelp();
  // The speaking drill's verdict, wrapped and shrunk until it fits below the number.
  void ShowVerdict(const std::string& help, TColor color);
  // The text broken at blanks into lines no wider than `room` in the font as designed.
  std::string WrappedText(const TFont& designed, std::string_view text, int room) const;
  size_t FittingPrefix(const TFont& designed, std::string_view text, int room) const;
  // Fits the field's font to the speaking drill's answer, so all of it stays in view.
  void FitAnswerFont(std::string_view answer);
  void RenderMenu();
  // Puts the reading's font on ResultLbl for the text: Tahoma for romaji, the
  // Japanese font for the others, smaller until the text fits the window.
  void FitReadingFont(std::string_view reading);
  // The width of the text in the font as designed, scaled to the screen.
  int WidthIn(const TFont& designed, std::string_view text) const;
  // Lowers the font's height, not below `lowest`, until every text fits in `room` pixels.
  void ShrinkToFit(TFont& designed, int lowest, std::initializer_list<std::string_view> texts, int room) const;
  // Gives the help line the font its text needs, in the colour, and its place.
  TFont SetHelpFont(std::string_view text, TColor color);

  // The clock-seeded draw, when no other source was given.
  std::unique_ptr<TDrawSource> OwnDraws;
  TDrillSession DrillSession;
  std::unique_ptr<TSpeech> SpeechPtr;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
// The source of random numbers the next main window created draws from: null for the
// clock-seeded draw of runtime/ (the program); a test gives one of its own.
extern TDrawSource* VantuNumsDrawSource;
