// The drill's rules: the Enter cycle of each drill, the choices of the context menu and
// what speaking does to the writing drill.
#include "window/DrillSession.h"

#include <utility>

#include "runtime/SysUtils.h"
#include "window/VantuNumMessages.h"

namespace {

// A number from 0 to maximum, each equally likely.
int DrawUpTo(int maximum) { return Random(maximum + 1); }

}  // namespace

TDrillSession::TDrillSession(TSay say) : say_(std::move(say)) {}

// Clearing spokenOf_ leaves SayAgain with nothing to say until Translate accepts a number.
void TDrillSession::Draw(int maximum) {
  SetField(IntToStr(DrawUpTo(maximum)), false);
  ShowReadingOf({});
  spokenOf_.clear();
  translated_ = false;
}

TDrillSession::TRefusal TDrillSession::Translate(std::string_view numberText) {
  // Refusals return before the reading, spokenOf_ or translated_ change. Text that is not a number
  // empties the field, while a number that is too large stays there.
  switch (ReadNumberText(numberText, script_, topic_).kind) {
    case ReadingOutcome::Kind::NotANumber:
      SetField({}, false);
      return TRefusal::NotANumber;
    case ReadingOutcome::Kind::TooLarge:
      return TRefusal::TooLarge;
    case ReadingOutcome::Kind::Reading:
      break;
  }
  ShowReadingOf(std::string(numberText));
  Speak(std::string(numberText));
  translated_ = true;
  return TRefusal::Accepted;
}

TDrillSession::TRefusal TDrillSession::Answer(std::string_view answerText, int maximum) {
  // With no question pending, answerText is ignored and the call asks the next question instead.
  if (!drill_.Asking()) {
    AskNext(maximum);
    return TRefusal::Accepted;
  }
  const TWriteDrill::TVerdict verdict = drill_.Answer(answerText);
  if (verdict == TWriteDrill::TVerdict::NotANumber) {
    SetField({}, false);
    return TRefusal::NotANumber;
  }
  // An empty readingOf_ means the reading was withheld for listening, so it is revealed once the
  // answer is judged.
  if (readingOf_.empty()) ShowReadingOf(IntToStr(drill_.Number()));
  help_ = VerdictText(verdict, drill_.Number()) + std::string(kNextHelp);
  // If 7 was asked and 5 answered, the field now shows 7. A right answer leaves the field and its
  // Serial untouched.
  if (verdict != TWriteDrill::TVerdict::Right) SetField(IntToStr(drill_.Number()), false);
  return TRefusal::Accepted;
}

void TDrillSession::SetScript(Script script) {
  script_ = script;
  // The parameter is taken by value, so the number is moved out and stored back, then read again
  // in the new script. An empty one stays empty.
  ShowReadingOf(std::move(readingOf_));
}

void TDrillSession::SetMode(TMode mode, int maximum) {
  // Choosing the current mode again must not reset the drill or replace the pending number.
  if (mode == mode_) return;
  mode_ = mode;
  drill_.Reset();
  help_.clear();
  if (mode == TMode::Write) {
    AskNext(maximum);
  } else {
    Draw(maximum);
  }
}

void TDrillSession::SetSpeaking(bool on) {
  if (speechState_ == TSpeechState::Unavailable) return;
  speaking_ = on;
  // Turning speech off ends Listening(), and a pending question would otherwise have neither sound
  // nor reading.
  RevealUnlessListening();
}

void TDrillSession::SetListenOnly(bool on) {
  listenOnly_ = on;
  if (!Writing() || !drill_.Asking()) return;
  if (Listening()) {
    ShowReadingOf({});
  } else {
    RevealUnlessListening();
  }
}

void TDrillSession::SayAgain() {
  if (!spokenOf_.empty()) Speak(spokenOf_);
}

void TDrillSession::SetSpeechState(TSpeechState state, std::string_view reason) {
  // Only the change into Unavailable counts, so a repeated report keeps the first reason. The
  // choices cleared below are not restored when speech returns.
  const bool lost = state == TSpeechState::Unavailable && speechState_ != TSpeechState::Unavailable;
  speechState_ = state;
  if (!lost) return;
  speechReason_ = reason;
  speaking_ = false;
  listenOnly_ = false;
  RevealUnlessListening();
}

bool TDrillSession::Listening() const {
  return Writing() && listenOnly_ && speaking_ && speechState_ == TSpeechState::Ready;
}

std::string TDrillSession::Caption(std::string_view defined) const {
  if (!Writing()) return std::string(defined);
  return ScoreCaption(defined, drill_.RightCount(), drill_.AskedCount());
}

std::string TDrillSession::Help() const { return Writing() ? help_ : std::string(); }

TDrillSession::TMenuView TDrillSession::Menu() const {
  const bool unavailable = speechState_ == TSpeechState::Unavailable;
  return TMenuView{
      .CheckedScript = script_,
      .CheckedMode = mode_,
      .SpeakChecked = speaking_,
      .SpeakEnabled = !unavailable,
      .AgainEnabled = speaking_ && !unavailable,
      .ListenChecked = listenOnly_,
      .ListenEnabled = speaking_ && Writing() && speechState_ == TSpeechState::Ready,
      .SpeechReason = unavailable ? speechReason_ : std::string(),
  };
}

void TDrillSession::AskNext(int maximum) {
  const int drawn = DrawUpTo(maximum);
  const std::string number = IntToStr(drawn);
  drill_.Ask(drawn);
  help_ = kAskingHelp;
  // Listening() decides here whether the new question starts without its reading; the number is
  // spoken in either case if speech is on.
  ShowReadingOf(Listening() ? std::string() : number);
  Speak(number);
  SetField({}, true);
}

void TDrillSession::ShowReadingOf(std::string numberText) {
  readingOf_ = std::move(numberText);
  reading_ = readingOf_.empty() ? std::string() : ReadNumberText(readingOf_, script_, topic_).text;
}

void TDrillSession::Speak(std::string numberText) {
  // Speech is given the Hiragana reading whichever script is displayed.
  if (speaking_ && say_) say_(ReadNumberText(numberText, Script::Hiragana, topic_).text);
  // Stored even when nothing was said, so SayAgain can speak this number after speaking is turned
  // on.
  spokenOf_ = std::move(numberText);
}

void TDrillSession::SetField(std::string text, bool focus) {
  field_.Text = std::move(text);
  field_.Focus = focus;
  // Serial grows on every call, so setting the same text twice still counts as a change.
  ++field_.Serial;
}

void TDrillSession::RevealUnlessListening() {
  if (Writing() && drill_.Asking() && !Listening() && readingOf_.empty()) ShowReadingOf(IntToStr(drill_.Number()));
}
