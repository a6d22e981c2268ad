// The drill as the user plays it, without a window: the holder of what the drills share
// (the script and the topic of the readings, the entry of the list of maxima picked in
// each topic, speaking as the user asked for it and its speed), of the field's text as
// the user left it, and of the three drills (drill/Drill.h: reading numbers, writing the
// number a reading names, saying the reading of a number shown), each with its own
// state kept while another is on. The main window tells it what the user did and shows
// what it says; what the window must do besides showing (a message box, the field's text
// replaced, a reading spoken) comes back from each call as a value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <memory>

#include "drill/Choices.h"
#include "drill/Draws.h"
#include "drill/Drill.h"
#include "drill/Topics.h"
#include "drill/WriteDrill.h"
#include "reading/Reading.h"
#include "speech/Speech.h"

class TDrillSession {
 public:
  using TMode = TDrillMode;
  using TActions = TDrillActions;
  using TRefusal = TDrillActions::TRefusal;
  using TLook = TVerdictLook;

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
  ~TDrillSession();
  TDrillSession(const TDrillSession&) = delete;
  TDrillSession& operator=(const TDrillSession&) = delete;

  // What the user does.
  // The user changed the field's text (typed, deleted, pasted): the session holds it. A
  // text the session put there itself is no change. Beyond the drill's own numbers a
  // reading on show in the reading drill goes, so that Enter reads what was typed.
  void FieldChanged(std::string_view text);
  // Enter: the drill on takes the field's text (the reading drill reads it, or draws the
  // next number once a reading is shown; the others judge it, or ask the next number).
  TActions Enter();
  // The field changed to `fieldText`, then Enter.
  TActions Enter(std::string_view fieldText);
  // The reading drill's: draws a new number of the topic up to the maximum into the field
  // and clears the reading.
  TActions Draw();
  // The reading drill's: reads the field's text (or `fieldText`, the field changed to it):
  // its reading is shown (and spoken), or it is refused; a text that is no number also
  // empties the field, after the box.
  TActions Translate();
  TActions Translate(std::string_view fieldText);
  // The writing drill's Enter with the answer in the field.
  TActions Answer(std::string_view answerText);
  void SetScript(reading::Script script);
  // Starts another drill: it asks (or draws) its next number, its score and the misses it
  // keeps as they were when it was left. Choosing the drill already running does nothing.
  TActions SetMode(TMode mode);
  // Another topic: the list's entry last picked in it (at first its default) comes back,
  // and the drill on asks or draws a number of it, its score kept. Choosing the topic
  // already on does nothing.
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
  void SetRate(TSpeechRate rate) { shared_.Rate = rate; }
  TSpeechRate Rate() const { return shared_.Rate; }

  // What the window shows.
  // The field's text as the user left it or the session put it.
  const std::string& FieldText() const { return field_; }
  bool Writing() const { return mode_ == TMode::Write; }
  bool Saying() const { return mode_ == TMode::Say; }
  // The say-it drill's number asked (as the reading reads it), while it is asked or judged.
  const std::string& SayAsked() const;
  // The sound changes the learner missed in the say-it drill, in its words.
  const std::vector<std::string>& MissedRules() const;
  TLook VerdictLook() const { return On().VerdictLook(); }
  reading::Script ReadingScript() const { return shared_.ReadingScript; }
  reading::Topic NumberTopic() const { return shared_.NumberTopic(); }
  const TTopicRow& TopicOn() const { return shared_.TopicOn(); }
  const TDrillRow& DrillOn() const { return DrillRow(mode_); }
  // The entry of the list of maxima picked in the current topic, and its largest number.
  int MaximumIndex() const { return shared_.MaximumAt(); }
  long long Maximum() const { return shared_.Maximum(); }
  // The reading drill's next action on Enter: true once a reading is shown (draw next).
  bool Translated() const;
  // The writing drill's bookkeeping, and its last verdict while it stands.
  const TWriteDrill& Drill() const;
  std::optional<TWriteDrill::TVerdict> Verdict() const;
  bool Speaking() const { return shared_.Speaking; }
  // Whether the drill on hides its asked readings so they are only heard now.
  bool Listening() const { return On().Listens() && shared_.ListeningNow(); }
  // The reading on show (or the say-it drill's number) in the current script; empty when none is.
  const std::string& Reading() const { return On().Reading(); }
  // Where that reading may be broken onto another line (LineBreaksOf); none for a number
  // shown as it stands.
  std::vector<TLineBreak> ReadingBreaks() const { return On().ReadingBreaks(shared_); }
  // The window's caption: the defined one, the topic and script beyond the drill as it
  // starts (TopicCaption), then the score of a drill that keeps one ("... - 3 of 5 right").
  std::string Caption(std::string_view defined) const;
  // The help line's text, or empty for the window's own.
  std::string Help() const { return On().Help(shared_); }
  TMenuView Menu() const;

 private:
  const TDrill& On() const { return *drills_[DrillIndex(mode_)]; }
  TDrill& On() { return *drills_[DrillIndex(mode_)]; }
  template <class Drill>
  Drill& Of(TMode mode) const {
    return static_cast<Drill&>(*drills_[DrillIndex(mode)]);
  }
  // The actions, the field's text they put noted as the field's.
  TActions Held(TActions actions);

  TDrillShared shared_;
  TMode mode_ = kStartMode;
  std::array<std::unique_ptr<TDrill>, kDrills.size()> drills_;
  std::string field_;
};
