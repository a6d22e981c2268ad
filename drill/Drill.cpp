// What the drills share and what each does alike: speaking a number, refusals, the
// numbers asked again, and the reading on show.
#include "drill/Drill.h"

#include <algorithm>
#include <utility>

namespace {

// A number answered wrong or revealed is asked again after this many others.
constexpr int kAskedAgainAfter = 3;
// Once a sound change is missed, a draw takes the first of this many numbers that makes
// one of the missed changes (the last drawn when none does).
constexpr int kFavouredTries = 3;

}  // namespace

TDrillShared::TDrillShared(TDrawSource& draws) : Draws(draws) {
  for (size_t topic = 0; topic < kTopics.size(); ++topic) MaximumIndex[topic] = kTopics[topic].DefaultMaximum;
}

std::string TDrillShared::Speak(std::string numberText) {
  std::string say = Speaking ? reading::ReadNumberText(numberText, reading::Script::Hiragana, NumberTopic()).text : std::string();
  SpokenOf = std::move(numberText);
  return say;
}

TDrillActions TDrillShared::Refused(TDrillActions::TRefusal refusal, std::string_view numberText) const {
  std::string message = TopicOn().Refusal(numberText, refusal == TDrillActions::TRefusal::TooLarge);
  if (refusal == TDrillActions::TRefusal::NotANumber) {
    // The box first, then the field emptied for the next try.
    return {.Refusal = refusal, .Message = std::move(message), .FieldText = std::string()};
  }
  // A number too large stays in the field, to be shortened.
  return {.Refusal = refusal, .Message = std::move(message)};
}

void TAskedAgain::Missed(const TDrillShared& shared, std::string number, int askedSoFar) {
  returning_.push_back({std::move(number), shared.TopicAt, askedSoFar + kAskedAgainAfter});
}

std::string TAskedAgain::Next(const TDrillShared& shared, int askedSoFar,
                              const std::function<bool(const std::string&)>& favoured) {
  // A number due again is asked, but never two in a row: a learner who misses many
  // still meets new numbers between them.
  const auto due = std::find_if(returning_.begin(), returning_.end(), [&](const TReturning& item) {
    return item.TopicAt == shared.TopicAt && item.DueAt <= askedSoFar;
  });
  if (due != returning_.end() && !lastReturned_) {
    std::string number = std::move(due->Asked);
    returning_.erase(due);
    lastReturned_ = true;
    return number;
  }
  lastReturned_ = false;
  std::string number = shared.TopicOn().Draw(shared.Draws, shared.Maximum());
  if (!favoured) return number;
  for (int tried = 1; tried < kFavouredTries && !favoured(number); ++tried) {
    number = shared.TopicOn().Draw(shared.Draws, shared.Maximum());
  }
  return number;
}

void TDrill::ScriptChanged(TDrillShared& shared) { ShowReadingOf(shared, std::move(readingOf_)); }

std::vector<TLineBreak> TDrill::ReadingBreaks(const TDrillShared& shared) const {
  if (readingOf_.empty() || reading_.empty()) return {};
  return LineBreaksOf(readingOf_, shared.ReadingScript, shared.NumberTopic());
}

void TDrill::ShowReadingOf(const TDrillShared& shared, std::string numberText) {
  reading::ReadingOutcome outcome = numberText.empty() ? reading::ReadingOutcome{}
                                              : reading::ReadNumberText(numberText, shared.ReadingScript, shared.NumberTopic());
  ShowReading(std::move(numberText), std::move(outcome));
}

void TDrill::ShowReading(std::string numberText, reading::ReadingOutcome outcome) {
  readingOf_ = std::move(numberText);
  reading_ = std::move(outcome.text);
  accepted_ = std::move(outcome.accepted);
}

void TDrill::ShowAsItStands(std::string text) {
  readingOf_.clear();
  reading_ = std::move(text);
  accepted_.clear();
}

std::string TDrill::AfterCounter(const TDrillShared& shared, std::string help) const {
  const reading::CounterEntry* row = CounterRow(counter_);
  if (row == nullptr || !shared.TopicOn().NamesCounter) return help;
  std::string counts = std::string(row->text) + ": " + std::string(row->counts);
  return help.empty() ? counts : counts + " - " + help;
}

TDrillActions TDrill::Shown(const TDrillShared& shared, const std::string& numberText) const {
  TDrillActions actions{.FieldText = shared.TopicOn().FieldText(numberText)};
  // The drill's own number stays unselected, as designed; beyond it the number is
  // selected, a count's digits only, the counter staying beside what is typed.
  if (!shared.TopicOn().AsDesigned) actions.Selection = {0, actions.FieldText->size() - counter_.size()};
  return actions;
}
