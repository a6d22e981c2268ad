// The drill's rules: the Enter cycle of each drill, the choices of the context menu and
// what speaking does to the writing drill.
#include "drill/DrillSession.h"

#include <algorithm>
#include <utility>

#include "drill/SayDrill.h"
#include "drill/Texts.h"
#include "runtime/SysUtils.h"

namespace {

// A number answered wrong or revealed is asked again after this many others.
constexpr int kAskedAgainAfter = 3;
// A reading of more than this many words tells its accepted forms by the words that differ.
constexpr size_t kWholeFormWords = 4;
// Once a sound change is missed, a draw takes the first of this many numbers that makes
// one of the missed changes (the last drawn when none does).
constexpr int kWeightedTries = 3;

}  // namespace

TDrillSession::TDrillSession(TDrawSource& draws) : draws_(draws) {
  for (size_t topic = 0; topic < kTopics.size(); ++topic) maximumIndex_[topic] = kTopics[topic].DefaultMaximum;
}

TDrillSession::TActions TDrillSession::Enter(std::string_view fieldText) {
  if (Writing()) return Answer(fieldText);
  if (Saying()) return Say(fieldText);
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
  if (Writing() || Saying() || TopicOn().AsDesigned || !translated_) return;
  ShowReadingOf({});
  translated_ = false;
}

TDrillSession::TActions TDrillSession::Translate(std::string_view fieldText) {
  // The drill's own numbers keep their grammar; beyond them full-width digits count.
  const std::string typed = TopicOn().AsDesigned ? std::string(fieldText) : HalfWidth(fieldText);
  const std::string numberText = TopicOn().Readable(typed, counter_);
  reading::ReadingOutcome outcome = reading::ReadNumberText(numberText, script_, NumberTopic());
  switch (outcome.kind) {
    case reading::ReadingOutcome::Kind::NotANumber:
      return Refused(TRefusal::NotANumber, numberText);
    case reading::ReadingOutcome::Kind::TooLarge:
      return Refused(TRefusal::TooLarge, numberText);
    case reading::ReadingOutcome::Kind::Reading:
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

TDrillSession::TActions TDrillSession::Say(std::string_view answerText) {
  if (!sayAsking_) return AskToSay();
  const reading::Topic topic = NumberTopic();
  reading::SaidVerdict verdict = reading::JudgeSaid(sayAsked_, topic, answerText);
  const bool empty = answerText.find_first_not_of(' ') == std::string_view::npos;
  if (verdict.kind == reading::SaidVerdict::Kind::NotSaid && !empty) {
    sayNotSaid_ = true;
    return {.FocusField = true};
  }
  sayNotSaid_ = false;
  sayAsking_ = false;
  ++sayCount_;
  if (verdict.kind == reading::SaidVerdict::Kind::Right) {
    ++sayRight_;
  } else {
    returning_.push_back({sayAsked_, topic_, sayCount_ + kAskedAgainAfter});
    for (std::string& rule : ::MissedRules(sayAsked_, topic, verdict.missed)) {
      if (std::find(weakRules_.begin(), weakRules_.end(), rule) == weakRules_.end()) {
        weakRules_.push_back(std::move(rule));
      }
    }
  }
  sayVerdict_ = std::move(verdict);
  sayAnswer_ = std::string(answerText);
  // The right reading is heard after the verdict.
  return {.Say = Speak(sayAsked_)};
}

reading::Script TDrillSession::SaidScript() const { return ScriptRow(script_).Said; }

TDrillSession::TActions TDrillSession::AskToSay() {
  const std::string number = NextAsked(sayCount_);
  counter_ = CounterOf(number);
  sayAsked_ = number;
  sayAsking_ = true;
  sayVerdict_.reset();
  sayAnswer_.clear();
  sayNotSaid_ = false;
  spokenOf_.clear();
  // The number stands where a reading would, large and red.
  readingOf_.clear();
  reading_ = TopicOn().FieldText(number);
  accepted_.clear();
  return {.FieldText = std::string(), .FocusField = true};
}

void TDrillSession::SetScript(reading::Script script) {
  script_ = script;
  if (Saying()) return;  // the number shown stays; the verdict follows the script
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
  sayAsking_ = false;
  sayRight_ = sayCount_ = 0;
  sayVerdict_.reset();
  sayNotSaid_ = false;
  weakRules_.clear();
  if (Saying()) return AskToSay();
  return Writing() ? AskNext() : Draw();
}

TDrillSession::TActions TDrillSession::SetTopic(reading::Topic topic) {
  const size_t index = TopicIndex(topic);
  if (index == topic_) return {};
  topic_ = index;
  if (Saying()) return AskToSay();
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
  if (Saying()) return ScoreCaption(caption, sayRight_, sayCount_);
  if (!Writing()) return caption;
  return ScoreCaption(caption, drill_.RightCount(), drill_.AskedCount());
}

TDrillSession::TLook TDrillSession::VerdictLook() const {
  if (Saying()) {
    if (!sayVerdict_ || sayNotSaid_ || sayVerdict_->kind == reading::SaidVerdict::Kind::NotSaid) return TLook::Plain;
    return sayVerdict_->kind == reading::SaidVerdict::Kind::Right ? TLook::Right : TLook::Wrong;
  }
  if (!Writing() || !verdict_) return TLook::Plain;
  if (*verdict_ == TWriteDrill::TVerdict::Right) return TLook::Right;
  return *verdict_ == TWriteDrill::TVerdict::Wrong ? TLook::Wrong : TLook::Plain;
}

std::string TDrillSession::Help() const {
  // In counters the line first says what the counter counts: "本: long, thin things".
  std::string counts;
  if (const reading::CounterEntry* row = CounterRow(counter_); row != nullptr && TopicOn().NamesCounter) {
    counts = std::string(row->text) + ": " + std::string(row->counts);
  }
  const auto after = [&counts](std::string help) {
    if (counts.empty()) return help;
    return help.empty() ? counts : counts + " - " + help;
  };
  if (Saying()) {
    if (sayNotSaid_) return std::string(kSayNotSaidHelp);
    if (!sayVerdict_) return sayAsking_ ? after(std::string(kSayAskingHelp)) : std::string();
    // The verdict in the script chosen and the next step.
    const reading::ReadingOutcome shown = reading::ReadNumberText(sayAsked_, SaidScript(), NumberTopic());
    std::string help = SaidVerdictText(*sayVerdict_, sayAnswer_, shown.text, shown.accepted) + std::string(kNextHelp);
    // The missed rule on a line of its own, with what the draw now favours.
    if (!sayVerdict_->missed.empty()) help += "\n" + sayVerdict_->missed + std::string(kSayMoreOften);
    return help;
  }
  if (Writing()) {
    if (drill_.Asking() && Listening()) return std::string(kListeningHelp);
    return drill_.Asking() ? after(help_) : help_;
  }
  if (accepted_.empty()) return after({});
  // The other forms as right as the one shown: "Also right: a, b"; of a long reading only
  // the words that differ ("Also right: jit-chou…").
  const bool wordsOnly = reading::ReadingWordStarts(readingOf_, script_, NumberTopic()).size() >= kWholeFormWords;
  std::string help(kAlsoRight);
  for (size_t i = 0; i < accepted_.size(); ++i) {
    if (i > 0) help += ", ";
    help += wordsOnly ? DifferingWords(readingOf_, script_, NumberTopic(), reading_, accepted_[i]) : accepted_[i];
  }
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

std::string TDrillSession::NextAsked(int askedSoFar) {
  // A number due again is asked, but never two in a row: a learner who misses many
  // still meets new numbers between them.
  const auto due = std::find_if(returning_.begin(), returning_.end(), [this, askedSoFar](const TReturning& item) {
    return item.Topic == topic_ && item.DueAt <= askedSoFar;
  });
  if (due != returning_.end() && !lastReturned_) {
    std::string number = std::move(due->Asked);
    returning_.erase(due);
    lastReturned_ = true;
    return number;
  }
  lastReturned_ = false;
  std::string number = TopicOn().Draw(draws_, Maximum());
  if (weakRules_.empty()) return number;
  const auto weak = [this](const std::string& drawn) {
    for (const std::string& rule : SoundChangesOf(drawn, NumberTopic())) {
      if (std::find(weakRules_.begin(), weakRules_.end(), rule) != weakRules_.end()) return true;
    }
    return false;
  };
  for (int tried = 1; tried < kWeightedTries && !weak(number); ++tried) number = TopicOn().Draw(draws_, Maximum());
  return number;
}

TDrillSession::TActions TDrillSession::AskNext() {
  std::string number = NextAsked(drill_.AskedCount());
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

std::vector<TLineBreak> TDrillSession::ReadingBreaks() const {
  if (readingOf_.empty() || reading_.empty()) return {};
  return LineBreaksOf(readingOf_, script_, NumberTopic());
}

void TDrillSession::ShowReadingOf(std::string numberText) {
  reading::ReadingOutcome outcome =
      numberText.empty() ? reading::ReadingOutcome{} : reading::ReadNumberText(numberText, script_, NumberTopic());
  ShowReading(std::move(numberText), std::move(outcome));
}

void TDrillSession::ShowReading(std::string numberText, reading::ReadingOutcome outcome) {
  readingOf_ = std::move(numberText);
  reading_ = std::move(outcome.text);
  accepted_ = std::move(outcome.accepted);
}

std::string TDrillSession::Speak(std::string numberText) {
  std::string say =
      speaking_ ? reading::ReadNumberText(numberText, reading::Script::Hiragana, NumberTopic()).text : std::string();
  spokenOf_ = std::move(numberText);
  return say;
}

void TDrillSession::RevealUnlessListening() {
  if (Writing() && drill_.Asking() && !Listening() && readingOf_.empty()) ShowReadingOf(drill_.Asked());
}
