// The drill's main window: shows a number, reads it on Enter, draws the next on the
// following Enter. Its context menu picks the script of the readings, the drill
// (reading numbers, the default, or writing the number a reading names), the topic,
// speaking, and opens the help.
// The drill itself is a TDrillSession, the one holder of its state: the window passes
// on what the user does, carries out what the session's answer asks (a message box, the
// field's text, a reading spoken) and shows the session's state in one Render.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "drill/Draws.h"
#include "drill/DrillSession.h"
#include "drill/View.h"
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
  // Shows the session's state: builds its view (BuildView) and writes what differs from
  // the view shown, then the menu; as often as it is called, with the same result.
  void Render();
  // The window as designed, measuring text in its controls' fonts.
  TViewFrame Frame();
  // Writes to the controls what differs between the view and the one shown (all of it
  // the first time).
  void Write(const TDrillView& view);
  void RenderMenu();
  // The font (as designed) a place of the view draws its text in: the control's own,
  // at the view's height and colour, the Japanese family for Japanese text.
  static TFont FontOf(TViewSlot slot, const TViewFont& font);
  // Text measured in a place's font, scaled to the screen; each text measured once.
  int MeasuredWidth(TViewSlot slot, const TViewFont& font, std::string_view text);
  int MeasuredLineHeight(TViewSlot slot, const TViewFont& font);

  // The clock-seeded draw, when no other source was given.
  std::unique_ptr<TDrawSource> OwnDraws;
  TDrillSession DrillSession;
  std::unique_ptr<TSpeech> SpeechPtr;
  // The view on screen, none before the first Render.
  std::optional<TDrillView> Shown;
  // What was measured: by place, font class, height and text (none for a line's height).
  using TMeasureKey = std::tuple<int, int, int, std::string>;
  std::map<TMeasureKey, int> Widths;
  std::map<TMeasureKey, int> LineHeights;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
// The source of random numbers the next main window created draws from: null for the
// clock-seeded draw of runtime/ (the program); a test gives one of its own.
extern TDrawSource* VantuNumsDrawSource;
