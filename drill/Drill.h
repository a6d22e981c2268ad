// One drill as the session runs it: its Enter, its help line and verdict, its caption,
// and the reading (or number) it shows. Each drill is a type of its own (the reading
// drill, the writing drill, the say-it drill), made by its row in kDrills; the session
// holds one of each for the whole run, so a drill left and chosen again finds its score
// and what it keeps of the learner's misses as they were.
//
// What the drills share (the draw, the script, the topic and the entry of its list,
// speaking) is the session's, given to each call as a TDrillShared.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Draws.h"
#include "drill/Topics.h"
#include "reading/Reading.h"
#include "speech/Speech.h"

// What the window does besides showing, in this order: shows the message box, then
// puts the text in the number field (and focuses it), then speaks the reading.
struct TDrillActions {
  // Whether an action took the text, or why it was refused.
  enum class TRefusal { Accepted, NotANumber, TooLarge };
  TRefusal Refusal = TRefusal::Accepted;
  std::string Message = {};                   // the box's text; empty for none
  std::optional<std::string> FieldText = {};  // none: the field keeps what it holds
  // The bytes of the field's text selected after it is put there, the caret at the
  // second: the first key typed replaces them. None: the caret at the end.
  std::optional<std::pair<size_t, size_t>> Selection = {};
  bool FocusField = false;
  std::string Say = {};  // hiragana to speak at the session's rate; empty for none
};

// How the last verdict looks while it stands: right (green) or wrong (red); none for the
// rest (the help line's own colour).
enum class TVerdictLook { Plain, Right, Wrong };

// What every drill shares: held by the session, changed by the menu's choices.
struct TDrillShared {
  explicit TDrillShared(TDrawSource& draws);

  TDrawSource& Draws;
  reading::Script ReadingScript = kStartScript;
  size_t TopicAt = TopicIndex(kStartTopic);
  // The entry of the list of maxima picked in each topic.
  std::array<int, kTopics.size()> MaximumIndex{};
  bool Speaking = false;
  bool ListenOnly = false;  // as the menu's item stands; see ListeningNow
  TSpeechState SpeechState = TSpeechState::Closed;
  TSpeechProblem SpeechProblem = TSpeechProblem::NoProblem;
  TSpeechRate Rate = kStartRate;
  // The number text last spoken or to be spoken (shown or only heard).
  std::string SpokenOf;

  const TTopicRow& TopicOn() const { return kTopics[TopicAt]; }
  reading::Topic NumberTopic() const { return TopicOn().Id; }
  int MaximumAt() const { return MaximumIndex[TopicAt]; }
  long long Maximum() const { return TopicOn().Maxima[static_cast<size_t>(MaximumAt())].Value; }
  // Whether listen only is in force: asked, with speaking on and the speech ready.
  bool ListeningNow() const { return ListenOnly && Speaking && SpeechState == TSpeechState::Ready; }
  // Makes the number text the one spoken; the hiragana to say now, empty while not speaking.
  std::string Speak(std::string numberText);
  // The refusal of a text (as read) and its message box.
  TDrillActions Refused(TDrillActions::TRefusal refusal, std::string_view numberText) const;
};

// Numbers missed in a drill, each asked again of its topic once the drill has counted
// a few more questions; and the draw of the next number to ask.
class TAskedAgain {
 public:
  // The number (of the shared topic) missed when `askedSoFar` questions were counted.
  void Missed(const TDrillShared& shared, std::string number, int askedSoFar);
  // The next number of the topic to ask: one missed and due again (never two in a row),
  // else a draw; of up to a few draws, the first that `favoured` takes (the last drawn
  // when none does; one draw when `favoured` is empty).
  std::string Next(const TDrillShared& shared, int askedSoFar,
                   const std::function<bool(const std::string&)>& favoured = {});

 private:
  struct TReturning {
    std::string Asked;
    size_t TopicAt;
    int DueAt;
  };
  std::vector<TReturning> returning_;
  bool lastReturned_ = false;  // whether the number asked now came back
};

class TDrill {
 public:
  virtual ~TDrill() = default;

  // The drill chosen (again), or another topic: it asks or draws its next number.
  virtual TDrillActions Start(TDrillShared& shared) = 0;
  // Enter, with the field's text.
  virtual TDrillActions Enter(TDrillShared& shared, std::string_view fieldText) = 0;
  // The user changed the field's text.
  virtual void FieldEdited(TDrillShared& /*shared*/) {}
  // Another script chosen: what is shown follows it.
  virtual void ScriptChanged(TDrillShared& shared);
  // Speaking, listening or the speech's state changed.
  virtual void SpeechChanged(TDrillShared& /*shared*/) {}
  // Listen only turned on or off.
  virtual void ListenChanged(TDrillShared& /*shared*/) {}
  // Whether the drill's asked readings may be only heard (the menu's Listen only).
  virtual bool Listens() const { return false; }

  // The window's caption, given the one naming the topic and script.
  virtual std::string Caption(std::string caption) const { return caption; }
  // The help line's text, or empty for the window's own; a verdict while it stands.
  virtual std::string Help(const TDrillShared& shared) const = 0;
  virtual TVerdictLook VerdictLook() const { return TVerdictLook::Plain; }

  // The reading on show (or the number asked), empty when none is; where it may be
  // broken onto another line (none for a number shown as it stands).
  const std::string& Reading() const { return reading_; }
  std::vector<TLineBreak> ReadingBreaks(const TDrillShared& shared) const;

 protected:
  // Shows the reading of the number text in the current script; an empty text shows none.
  void ShowReadingOf(const TDrillShared& shared, std::string numberText);
  // Shows a reading already read: the number text and its outcome.
  void ShowReading(std::string numberText, reading::ReadingOutcome outcome);
  // Shows a text as it stands where a reading would (the say-it drill's number).
  void ShowAsItStands(std::string text);
  // "本: long, thin things" for the counter of the count asked or drawn, in the topics
  // that name it, before the help (joined by " - "); the help alone otherwise.
  std::string AfterCounter(const TDrillShared& shared, std::string help) const;
  // The field's text of a number drawn or asked, and what of it is selected.
  TDrillActions Shown(const TDrillShared& shared, const std::string& numberText) const;

  // The number text whose reading is shown, that reading and the other readings as right
  // as it; empty when none is.
  std::string readingOf_;
  std::string reading_;
  std::vector<std::string> accepted_;
  // The counter of the count last drawn or asked (the user types a count without it).
  std::string counter_;
};
