// The drill as the user plays it, without a window: the one holder of its state. Which
// drill (reading numbers or writing the number a reading names), the script and the
// topic of the readings, the entry of the list of maxima picked in each topic, the
// number asked and the reading on show with its accepted forms, the writing drill's
// score, speaking as the user asked for it and its speed. The main window tells it what
// the user did and shows what it says; what the window must do besides showing (a
// message box, the field's text replaced, a reading spoken) comes back from each call
// as a value.
//
// The reading drill is the cycle of Enter: Translate reads the text of the number field
// and shows its reading (Translated becomes true) or refuses it; Draw puts a new number
// in the field and clears the reading (Translated becomes false).
//
// The writing drill shows the reading of a number drawn up to the maximum and judges
// the number the user types for it (see TWriteDrill). With speaking on and the speech
// ready, "listen only" hides the asked reading so it is only heard; the reading is
// revealed once the answer is judged, or as soon as listening stops.
//
// The speaking drill shows a number of the topic (as the reading label's text) and
// judges the reading the user types for it (JudgeSaid): Enter judges, the next Enter
// asks the next number. Its verdict stands on the help line, the right reading in the
// chosen script (romaji, or hiragana for the Japanese scripts: kanji would show the
// number itself); it scores like the writing drill and asks missed numbers again. Once
// the user misses a sound change, numbers whose reading makes it are drawn more often
// for the rest of the run (until another drill is chosen).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Draws.h"
#include "drill/Topics.h"
#include "drill/WriteDrill.h"
#include "reading/Reading.h"
#include "speech/Speech.h"

class TDrillSession {
 public:
  using TMode = TDrillMode;
  // Whether an action took the text, or why it was refused.
  enum class TRefusal { Accepted, NotANumber, TooLarge };

  // What the window does besides showing, in this order: shows the message box, then
  // puts the text in the number field (and focuses it), then speaks the reading.
  struct TActions {
    TRefusal Refusal = TRefusal::Accepted;
    std::string Message = {};                   // the box's text; empty for none
    std::optional<std::string> FieldText = {};  // none: the field keeps what it holds
    // The bytes of the field's text selected after it is put there, the caret at the
    // second: the first key typed replaces them. None: the caret at the end.
    std::optional<std::pair<size_t, size_t>> Selection = {};
    bool FocusField = false;
    std::string Say = {};                  // hiragana to speak at Rate(); empty for none
  };

  // What each item of the context menu shows.
  struct TMenuView {
    reading::Script CheckedScript = kStartScript;
    TMode CheckedMode = kStartMode;
    reading::Topic CheckedTopic = kStartTopic;
    bool SpeakChecked = false;
    bool SpeakEnabled = true;
    bool AgainEnabled = false;
    bool ListenChecked = false;
    bool ListenEnabled = false;
    TSpeechRate CheckedRate = kStartRate;
    // Why speaking is unavailable, for the disabled line that says so (hidden for NoProblem).
    TSpeechProblem SpeechProblem = TSpeechProblem::NoProblem;
    bool operator==(const TMenuView&) const = default;
  };

  // Draws come from `draws`, which must outlive the session.
  explicit TDrillSession(TDrawSource& draws);

  // What the user does.
  // Enter: in the reading drill reads the field's text, or draws the next number once a
  // reading is shown; in the writing drill judges the answer, or asks the next number.
  TActions Enter(std::string_view fieldText);
  // Draws a new number of the topic up to the maximum into the field and clears the reading.
  TActions Draw();
  // Reads the field's text: its reading is shown (and spoken), or it is refused; a text
  // that is no number also empties the field, after the box.
  TActions Translate(std::string_view fieldText);
  // The user changed the field's text. Beyond the drill's own numbers a reading on show
  // in the reading drill goes, so that Enter reads what was typed.
  void FieldEdited();
  // Enter in the writing drill: judges the answer in the field or, once judged, asks
  // the next number. A text that is no number is refused, and the field emptied.
  TActions Answer(std::string_view answerText);
  // Enter in the speaking drill: judges the reading in the field or, once judged, asks
  // the next number. An answer neither romaji nor kana (digits, kanji) is not judged:
  // the help line says what to type. An empty one shows the reading and counts as missed.
  TActions Say(std::string_view answerText);
  void SetScript(reading::Script script);
  // Starts the other drill: the writing drill asks its first number, the reading drill
  // draws a fresh one. Choosing the drill already running does nothing.
  TActions SetMode(TMode mode);
  // Another topic: the list's entry last picked in it (at first its default) comes back,
  // and a number of the topic is drawn (reading) or asked (writing, the score kept).
  // Choosing the topic already on does nothing.
  TActions SetTopic(reading::Topic topic);
  // The user picked another entry of the list of maxima; it counts from the next draw on.
  void SelectMaximum(int index);
  void SetSpeaking(bool on);
  void SetListenOnly(bool on);
  // Says the reading last spoken (or to be spoken) again.
  TActions SayAgain();
  // Where the speech stands and why it is unavailable. Becoming unavailable turns
  // speaking and listening off and reveals an asked reading.
  void SetSpeechState(TSpeechState state, TSpeechProblem problem);
  // How fast readings are spoken, from the next one on ("say it again" included).
  void SetRate(TSpeechRate rate) { rate_ = rate; }
  TSpeechRate Rate() const { return rate_; }

  // What the window shows.
  bool Writing() const { return mode_ == TMode::Write; }
  bool Saying() const { return mode_ == TMode::Say; }
  // The speaking drill's number asked (as the reading reads it), while it is asked or judged.
  const std::string& SayAsked() const { return sayAsked_; }
  // The sound changes the learner missed in this run of the speaking drill, in its words.
  const std::vector<std::string>& MissedRules() const { return weakRules_; }
  // How the last verdict looks while it stands: right (green) or wrong (red); none for
  // the rest (the help line's own colour).
  enum class TLook { Plain, Right, Wrong };
  TLook VerdictLook() const;
  reading::Script ReadingScript() const { return script_; }
  reading::Topic NumberTopic() const { return TopicOn().Id; }
  const TTopicRow& TopicOn() const { return kTopics[topic_]; }
  const TDrillRow& DrillOn() const { return DrillRow(mode_); }
  // The entry of the list of maxima picked in the current topic, and its largest number.
  int MaximumIndex() const { return maximumIndex_[topic_]; }
  long long Maximum() const { return TopicOn().Maxima[static_cast<size_t>(MaximumIndex())].Value; }
  // Enter's next action in the reading drill: true once a reading is shown (draw next).
  bool Translated() const { return translated_; }
  const TWriteDrill& Drill() const { return drill_; }
  // The writing drill's last verdict while it stands (until the next number is asked).
  std::optional<TWriteDrill::TVerdict> Verdict() const { return verdict_; }
  bool Speaking() const { return speaking_; }
  // Whether the writing drill's asked readings are only heard now.
  bool Listening() const;
  // The reading on show in the current script; empty when none is.
  const std::string& Reading() const { return reading_; }
  // Where that reading may be broken onto another line (LineBreaksOf); none for a number
  // shown as it stands.
  std::vector<TLineBreak> ReadingBreaks() const;
  // The window's caption: the defined one, the topic and script beyond the drill as it
  // starts (TopicCaption), then the score while writing ("... - 3 of 5 right").
  std::string Caption(std::string_view defined) const;
  // The help line's text, or empty for the window's own; the speaking drill's verdict
  // gives the missed rule a second line. In the reading drill it names
  // the other accepted readings of the one shown, if any.
  std::string Help() const;
  TMenuView Menu() const;

 private:
  TActions AskNext();
  TActions AskToSay();
  // The next number of the topic to ask: one missed and due again (never two in a row),
  // else a draw, which prefers numbers making a sound change the learner missed.
  std::string NextAsked(int askedSoFar);
  // The reading shown as right in the speaking drill: in romaji or hiragana.
  reading::Script SaidScript() const;
  // Shows the reading of the number text in the current script; an empty text shows none.
  void ShowReadingOf(std::string numberText);
  // Shows a reading already read: the number text and its outcome.
  void ShowReading(std::string numberText, reading::ReadingOutcome outcome);
  // Makes the number text the one spoken; the hiragana to say now, empty while not speaking.
  std::string Speak(std::string numberText);
  // Reveals the asked reading when it is hidden and listening has stopped.
  void RevealUnlessListening();
  // The refusal of a text (as read) and its message box.
  TActions Refused(TRefusal refusal, std::string_view numberText) const;
  // The field's text of a number drawn or asked, and what of it is selected.
  TActions Shown(const std::string& numberText) const;

  TDrawSource& draws_;
  TMode mode_ = kStartMode;
  reading::Script script_ = kStartScript;
  size_t topic_ = TopicIndex(kStartTopic);
  std::array<int, kTopics.size()> maximumIndex_;
  bool translated_ = false;
  TWriteDrill drill_;
  std::optional<TWriteDrill::TVerdict> verdict_;
  // Numbers answered wrong or revealed, each asked again of its topic once the score has
  // counted DueAt questions.
  struct TReturning {
    std::string Asked;
    size_t Topic;
    int DueAt;
  };
  std::vector<TReturning> returning_;
  bool lastReturned_ = false;  // whether the number asked now came back
  // The speaking drill: the number asked, whether it waits for an answer, the score,
  // the verdict standing and the answer it judged, the rules missed so far.
  std::string sayAsked_;
  bool sayAsking_ = false;
  int sayRight_ = 0;
  int sayCount_ = 0;
  std::optional<reading::SaidVerdict> sayVerdict_;
  std::string sayAnswer_;
  bool sayNotSaid_ = false;
  std::vector<std::string> weakRules_;
  // The writing drill's help line: empty while none was asked, else asking or the verdict.
  std::string help_;
  // The number text whose reading is shown, and that reading; empty when none is.
  std::string readingOf_;
  std::string reading_;
  // The other readings as right as it, and the counter of the count last drawn (the
  // user types a count without it).
  std::vector<std::string> accepted_;
  std::string counter_;
  // The field's text whose reading was last shown in the reading drill.
  std::string readField_;
  // The number text last spoken or to be spoken (shown or only heard).
  std::string spokenOf_;
  bool speaking_ = false;
  bool listenOnly_ = false;
  TSpeechState speechState_ = TSpeechState::Closed;
  TSpeechProblem speechProblem_ = TSpeechProblem::NoProblem;
  TSpeechRate rate_ = kStartRate;
};
