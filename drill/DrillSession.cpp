// The drill's rules: the Enter cycle of each drill, the choices of the context menu and
// what speaking does to the writing drill.
#include "drill/DrillSession.h"

#include <algorithm>
#include <utility>

#include "runtime/SysUtils.h"
#include "drill/Topics.h"
#include "drill/Texts.h"

namespace {

// A number answered wrong or revealed is asked again after this many others.
constexpr int kAskedAgainAfter = 3;

std::string_view AskingHelp(Topic topic) {
  switch (topic) {
    case Topic::Time:
      return kAskingTimeHelp;
    case Topic::Date:
      return kAskingDateHelp;
    case Topic::Counter:
      return kAskingCountHelp;
    default:
      return kAskingHelp;
  }
}

}  // namespace

TDrillSession::TDrillSession(TSay say) : say_(std::move(say)) {
  for (int topic = 0; topic < kTopicCount; ++topic) {
    maximumIndex_[static_cast<size_t>(topic)] = DefaultMaximumOf(static_cast<Topic>(topic));
  }
}

void TDrillSession::Draw(long long maximum) {
  const std::string drawn = DrawText(topic_, maximum);
  counter_ = CounterOf(drawn);
  SetField(FieldTextOf(topic_, drawn), false);
  ShowReadingOf({});
  spokenOf_.clear();
  translated_ = false;
}

TDrillSession::TRefusal TDrillSession::Translate(std::string_view fieldText) {
  // The drill's own numbers keep their grammar; beyond them full-width digits count.
  const std::string numberText =
      ReadableText(topic_, topic_ == Topic::Number ? std::string(fieldText) : HalfWidth(fieldText), counter_);
  ReadingOutcome outcome = ReadNumberText(numberText, script_, topic_);
  switch (outcome.kind) {
    case ReadingOutcome::Kind::NotANumber:
      SetField({}, false);
      return TRefusal::NotANumber;
    case ReadingOutcome::Kind::TooLarge:
      return TRefusal::TooLarge;
    case ReadingOutcome::Kind::Reading:
      break;
  }
  ShowReading(numberText, std::move(outcome));
  Speak(numberText);
  translated_ = true;
  return TRefusal::Accepted;
}

TDrillSession::TRefusal TDrillSession::Answer(std::string_view answerText, long long maximum) {
  if (!drill_.Asking()) {
    AskNext(maximum);
    return TRefusal::Accepted;
  }
  const TWriteDrill::TVerdict verdict = drill_.Answer(ReadableText(topic_, HalfWidth(answerText), counter_));
  if (verdict == TWriteDrill::TVerdict::NotANumber) {
    SetField({}, false);
    return TRefusal::NotANumber;
  }
  verdict_ = verdict;
  if (readingOf_.empty()) ShowReadingOf(drill_.Asked());
  const std::string asked = FieldTextOf(topic_, std::string_view(drill_.Asked()));
  help_ = VerdictText(verdict, asked, answerText) + std::string(kNextHelp);
  // A wrong answer stays in the field beside the number on the help line; an empty one
  // gives way to the number.
  if (verdict == TWriteDrill::TVerdict::Revealed) SetField(asked, false);
  // Missed: asked again a few questions on, until answered right.
  if (verdict != TWriteDrill::TVerdict::Right) {
    returning_.push_back({drill_.Asked(), topic_, drill_.AskedCount() + kAskedAgainAfter});
  }
  return TRefusal::Accepted;
}

void TDrillSession::SetScript(Script script) {
  script_ = script;
  ShowReadingOf(std::move(readingOf_));
}

void TDrillSession::SetMode(TMode mode, long long maximum) {
  if (mode == mode_) return;
  mode_ = mode;
  drill_.Reset();
  help_.clear();
  verdict_.reset();
  returning_.clear();
  lastReturned_ = false;
  if (mode == TMode::Write) {
    AskNext(maximum);
  } else {
    Draw(maximum);
  }
}

void TDrillSession::SetTopic(Topic topic, int listIndexNow) {
  if (topic == topic_) return;
  maximumIndex_[static_cast<size_t>(topic_)] = listIndexNow;
  topic_ = topic;
  const std::span<const TMaximum> maxima = MaximaOf(topic);
  const long long maximum = maxima[static_cast<size_t>(MaximumIndex())].Value;
  if (Writing()) {
    AskNext(maximum);
  } else {
    Draw(maximum);
  }
}

void TDrillSession::SetSpeaking(bool on) {
  if (speechState_ == TSpeechState::Unavailable) return;
  speaking_ = on;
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

void TDrillSession::SetSpeechState(TSpeechState state, TSpeechProblem problem) {
  const bool lost = state == TSpeechState::Unavailable && speechState_ != TSpeechState::Unavailable;
  speechState_ = state;
  if (!lost) return;
  speechProblem_ = problem;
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

std::string TDrillSession::Help() const {
  if (Writing()) return drill_.Asking() && Listening() ? std::string(kListeningHelp) : help_;
  if (accepted_.empty()) return {};
  // The other forms as right as the one shown, one line: "Also right: a, b".
  std::string help(kAlsoRight);
  for (size_t start = 0; start < accepted_.size();) {
    const size_t end = accepted_.find('\n', start);
    if (start != 0) help += ", ";
    help += accepted_.substr(start, end - start);
    start = end + 1;
  }
  return help;
}

TDrillSession::TMenuView TDrillSession::Menu() const {
  const bool unavailable = speechState_ == TSpeechState::Unavailable;
  return TMenuView{
      .CheckedScript = script_,
      .CheckedMode = mode_,
      .CheckedTopic = topic_,
      .SpeakChecked = speaking_,
      .SpeakEnabled = !unavailable,
      .AgainEnabled = speaking_ && !unavailable,
      .ListenChecked = listenOnly_,
      .ListenEnabled = speaking_ && Writing() && speechState_ == TSpeechState::Ready,
      .CheckedRate = rate_,
      .SpeechProblem = unavailable ? speechProblem_ : TSpeechProblem::NoProblem,
  };
}

void TDrillSession::AskNext(long long maximum) {
  // A number due again is asked, but never two in a row: a learner who misses many
  // still meets new numbers between them.
  std::string number;
  const auto due = std::find_if(returning_.begin(), returning_.end(), [this](const TReturning& item) {
    return item.Topic == topic_ && item.DueAt <= drill_.AskedCount();
  });
  if (due != returning_.end() && !lastReturned_) {
    number = due->Asked;
    returning_.erase(due);
    lastReturned_ = true;
  } else {
    number = DrawText(topic_, maximum);
    lastReturned_ = false;
  }
  counter_ = CounterOf(number);
  drill_.Ask(number, topic_);
  verdict_.reset();
  help_ = AskingHelp(topic_);
  ShowReadingOf(Listening() ? std::string() : number);
  Speak(number);
  SetField({}, true);
}

void TDrillSession::ShowReadingOf(std::string numberText) {
  ReadingOutcome outcome = numberText.empty() ? ReadingOutcome{} : ReadNumberText(numberText, script_, topic_);
  ShowReading(std::move(numberText), std::move(outcome));
}

void TDrillSession::ShowReading(std::string numberText, ReadingOutcome outcome) {
  readingOf_ = std::move(numberText);
  reading_ = std::move(outcome.text);
  accepted_ = std::move(outcome.accepted);
}

void TDrillSession::Speak(std::string numberText) {
  if (speaking_ && say_) say_(ReadNumberText(numberText, Script::Hiragana, topic_).text);
  spokenOf_ = std::move(numberText);
}

void TDrillSession::SetField(std::string text, bool focus) {
  field_.Text = std::move(text);
  field_.Focus = focus;
  ++field_.Serial;
}

void TDrillSession::RevealUnlessListening() {
  if (Writing() && drill_.Asking() && !Listening() && readingOf_.empty()) ShowReadingOf(drill_.Asked());
}
