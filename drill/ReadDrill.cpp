// The "Read the number" drill.
#include "drill/ReadDrill.h"

#include <utility>

#include "drill/Texts.h"

namespace {

// A reading of more than this many words tells its accepted forms by the words that differ.
constexpr size_t kWholeFormWords = 4;

}  // namespace

std::unique_ptr<TDrill> MakeReadingDrill() { return std::make_unique<TReadingDrill>(); }

TDrillActions TReadingDrill::Enter(TDrillShared& shared, std::string_view fieldText) {
  return translated_ ? Draw(shared) : Translate(shared, fieldText);
}

TDrillActions TReadingDrill::Draw(TDrillShared& shared) {
  const std::string drawn = shared.TopicOn().Draw(shared.Draws, shared.Maximum());
  counter_ = CounterOf(drawn);
  ShowReadingOf(shared, {});
  shared.SpokenOf.clear();
  translated_ = false;
  return Shown(shared, drawn);
}

void TReadingDrill::FieldEdited(TDrillShared& shared) {
  if (shared.TopicOn().AsDesigned || !translated_) return;
  ShowReadingOf(shared, {});
  translated_ = false;
}

TDrillActions TReadingDrill::Translate(TDrillShared& shared, std::string_view fieldText) {
  // The drill's own numbers keep their grammar; beyond them full-width digits count.
  const TTopicRow& topic = shared.TopicOn();
  const std::string typed = topic.AsDesigned ? std::string(fieldText) : HalfWidth(fieldText);
  const std::string numberText = topic.Readable(typed, counter_);
  reading::ReadingOutcome outcome = reading::ReadNumberText(numberText, shared.ReadingScript, topic.Id);
  switch (outcome.kind) {
    case reading::ReadingOutcome::Kind::NotANumber:
      return shared.Refused(TDrillActions::TRefusal::NotANumber, numberText);
    case reading::ReadingOutcome::Kind::TooLarge:
      return shared.Refused(TDrillActions::TRefusal::TooLarge, numberText);
    case reading::ReadingOutcome::Kind::Reading:
      break;
  }
  ShowReading(numberText, std::move(outcome));
  translated_ = true;
  return {.Say = shared.Speak(numberText)};
}

std::string TReadingDrill::Help(const TDrillShared& shared) const {
  if (accepted_.empty()) return AfterCounter(shared, {});
  // The other forms as right as the one shown: "Also right: a, b"; of a long reading only
  // the words that differ ("Also right: jit-chou…").
  const reading::Script script = shared.ReadingScript;
  const reading::Topic topic = shared.NumberTopic();
  const bool wordsOnly = reading::ReadingWordStarts(readingOf_, script, topic).size() >= kWholeFormWords;
  std::string help(kAlsoRight);
  for (size_t i = 0; i < accepted_.size(); ++i) {
    if (i > 0) help += ", ";
    help += wordsOnly ? DifferingWords(readingOf_, script, topic, reading_, accepted_[i]) : accepted_[i];
  }
  return AfterCounter(shared, std::move(help));
}
