// The drill's rules: the Enter cycle of each drill, the choices of the context menu and
// what speaking does to the writing drill.
#include "drill/DrillSession.h"

#include <algorithm>
#include <utility>

#include "drill/Texts.h"
#include "runtime/SysUtils.h"

namespace {

// A number answered wrong or revealed is asked again after this many others.
constexpr int kAskedAgainAfter = 3;

}  // namespace

TDrillSession::TDrillSession(TDrawSource& draws) : draws_(draws) {
  for (size_t topic = 0; topic < kTopics.size(); ++topic) maximumIndex_[topic] = kTopics[topic].DefaultMaximum;
}

TDrillSession::TActions TDrillSession::Enter(std::string_view fieldText) {
  if (Writing()) return Answer(fieldText);
  // Beyond the drill's own numbers a text changed since its reading was shown (pasted, so
  // no key told of it) is read, not drawn over.
  const bool changed = !TopicOn().AsDesigned && fieldText != readField_;
  return translated_ && !changed ? Draw() : Translate(fieldText);
}

TDrillSession::TActions TDrillSession::Draw() {
  const std::string drawn = TopicOn().Draw(draws_, Maximum());
  counter_ = CounterOf(drawn);
  ShowReadingOf({});
  spokenOf_.clear();
  translated_ = false;
  return Shown(drawn);
}

TDrillSession::TActions TDrillSession::Shown(const std::string& numberText) const {
  TActions actions{.FieldText = TopicOn().FieldText(numberText)};
  // The drill's own number stays unselected, as designed; beyond it the number is
  // selected, a count's digits only, the counter staying beside what is typed.
  if (!TopicOn().AsDesigned) actions.Selection = {0, actions.FieldText->size() - counter_.size()};
  return actions;
}

TDrillSession::TActions TDrillSession::Refused(TRefusal refusal, std::string_view numberText) const {
  std::string message = TopicOn().Refusal(numberText, refusal == TRefusal::TooLarge);
  if (refusal == TRefusal::NotANumber) {
    // The box first, then the field emptied for the next try.
    return {.Refusal = refusal, .Message = std::move(message), .FieldText = std::string()};
  }
  // A number too large stays in the field, to be shortened.
  return {.Refusal = refusal, .Message = std::move(message)};
}

void TDrillSession::FieldEdited() {
  if (Writing() || TopicOn().AsDesigned || !translated_) return;
  ShowReadingOf({});
  translated_ = false;
}

TDrillSession::TActions TDrillSession::Translate(std::string_view fieldText) {
  // The drill's own numbers keep their grammar; beyond them full-width digits count.
  const std::string typed = TopicOn().AsDesigned ? std::string(fieldText) : HalfWidth(fieldText);
  const std::string numberText = TopicOn().Readable(typed, counter_);
  ReadingOutcome outcome = ReadNumberText(numberText, script_, NumberTopic());
  switch (outcome.kind) {
    case ReadingOutcome::Kind::NotANumber:
      return Refused(TRefusal::NotANumber, numberText);
    case ReadingOutcome::Kind::TooLarge:
      return Refused(TRefusal::TooLarge, numberText);
    case ReadingOutcome::Kind::Reading:
      break;
  }
  ShowReading(numberText, std::move(outcome));
  translated_ = true;
  readField_ = std::string(fieldText);
  return {.Say = Speak(numberText)};
}

TDrillSession::TActions TDrillSession::Answer(std::string_view answerText) {
  if (!drill_.Asking()) return AskNext();
  // The counter the field holds alone is no answer: the learner gives up.
  const std::string half = HalfWidth(answerText);
  if (!counter_.empty() && half == counter_) answerText = {};
  const std::string numberText = answerText.empty() ? std::string() : TopicOn().Readable(half, counter_);
  const TWriteDrill::TVerdict verdict = drill_.Answer(numberText);
  if (verdict == TWriteDrill::TVerdict::NotANumber) {
    TActions refused = Refused(TRefusal::NotANumber, numberText);
    // In counters the field keeps its counter, the caret before it.
    if (!counter_.empty()) {
      refused.FieldText = counter_;
      refused.Selection = {0, 0};
    }
    return refused;
  }
  verdict_ = verdict;
  if (readingOf_.empty()) ShowReadingOf(drill_.Asked());
  const std::string asked = TopicOn().FieldText(drill_.Asked());
  help_ = VerdictText(verdict, asked, answerText) + std::string(kNextHelp);
  // Missed: asked again a few questions on, until answered right.
  if (verdict != TWriteDrill::TVerdict::Right) {
    returning_.push_back({drill_.Asked(), topic_, drill_.AskedCount() + kAskedAgainAfter});
  }
  // A wrong answer stays in the field beside the number on the help line; an empty one
  // gives way to the number.
  if (verdict == TWriteDrill::TVerdict::Revealed) return {.FieldText = asked};
  return {};
}

void TDrillSession::SetScript(Script script) {
  script_ = script;
  ShowReadingOf(std::move(readingOf_));
}

TDrillSession::TActions TDrillSession::SetMode(TMode mode) {
  if (mode == mode_) return {};
  mode_ = mode;
  drill_.Reset();
  help_.clear();
  verdict_.reset();
  returning_.clear();
  lastReturned_ = false;
  return Writing() ? AskNext() : Draw();
}

TDrillSession::TActions TDrillSession::SetTopic(Topic topic) {
  const size_t index = TopicIndex(topic);
  if (index == topic_) return {};
  topic_ = index;
  return Writing() ? AskNext() : Draw();
}

void TDrillSession::SelectMaximum(int index) {
  if (index >= 0 && static_cast<size_t>(index) < TopicOn().Maxima.size()) maximumIndex_[topic_] = index;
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

TDrillSession::TActions TDrillSession::SayAgain() {
  if (spokenOf_.empty()) return {};
  return {.Say = Speak(spokenOf_)};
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
  const std::string caption = TopicCaption(defined, NumberTopic(), script_);
  if (!Writing()) return caption;
  return ScoreCaption(caption, drill_.RightCount(), drill_.AskedCount());
}

std::string TDrillSession::Help() const {
  // In counters the line first says what the counter counts: "本: long, thin things".
  std::string counts;
  if (const CounterEntry* row = CounterRow(counter_); row != nullptr && NumberTopic() == Topic::Counter) {
    counts = std::string(row->text) + ": " + std::string(row->counts);
  }
  const auto after = [&counts](std::string help) {
    if (counts.empty()) return help;
    return help.empty() ? counts : counts + " - " + help;
  };
  if (Writing()) {
    if (drill_.Asking() && Listening()) return std::string(kListeningHelp);
    return drill_.Asking() ? after(help_) : help_;
  }
  if (accepted_.empty()) return after({});
  // The other forms as right as the one shown, one line: "Also right: a, b".
  std::string help(kAlsoRight);
  for (size_t i = 0; i < accepted_.size(); ++i) help += (i == 0 ? "" : ", ") + accepted_[i];
  return after(std::move(help));
}

TDrillSession::TMenuView TDrillSession::Menu() const {
  const bool unavailable = speechState_ == TSpeechState::Unavailable;
  return TMenuView{
      .CheckedScript = script_,
      .CheckedMode = mode_,
      .CheckedTopic = NumberTopic(),
      .SpeakChecked = speaking_,
      .SpeakEnabled = !unavailable,
      .AgainEnabled = speaking_ && !unavailable,
      .ListenChecked = listenOnly_,
      .ListenEnabled = speaking_ && Writing() && speechState_ == TSpeechState::Ready,
      .CheckedRate = rate_,
      .SpeechProblem = unavailable ? speechProblem_ : TSpeechProblem::NoProblem,
  };
}

TDrillSession::TActions TDrillSession::AskNext() {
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
    number = TopicOn().Draw(draws_, Maximum());
    lastReturned_ = false;
  }
  counter_ = CounterOf(number);
  drill_.Ask(number, NumberTopic());
  verdict_.reset();
  help_ = TopicOn().AskingHelp;
  ShowReadingOf(Listening() ? std::string() : number);
  // The field is emptied for the answer; in counters it keeps the counter, the caret
  // before it, so the learner types the count beside it.
  TActions actions{.FieldText = counter_, .FocusField = true, .Say = Speak(std::move(number))};
  if (!counter_.empty()) actions.Selection = {0, 0};
  return actions;
}

void TDrillSession::ShowReadingOf(std::string numberText) {
  ReadingOutcome outcome =
      numberText.empty() ? ReadingOutcome{} : ReadNumberText(numberText, script_, NumberTopic());
  ShowReading(std::move(numberText), std::move(outcome));
}

void TDrillSession::ShowReading(std::string numberText, ReadingOutcome outcome) {
  readingOf_ = std::move(numberText);
  reading_ = std::move(outcome.text);
  accepted_ = std::move(outcome.accepted);
}

std::string TDrillSession::Speak(std::string numberText) {
  std::string say = speaking_ ? ReadNumberText(numberText, Script::Hiragana, NumberTopic()).text : std::string();
  spokenOf_ = std::move(numberText);
  return say;
}

void TDrillSession::RevealUnlessListening() {
  if (Writing() && drill_.Asking() && !Listening() && readingOf_.empty()) ShowReadingOf(drill_.Asked());
}
