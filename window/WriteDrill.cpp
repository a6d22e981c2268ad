// The "Write the number" drill's bookkeeping.
#include "window/WriteDrill.h"

#include <utility>

#include "reading/NumberReading.h"

// Replaces the whole object, score and open question alike, so a member added later needs no line
// here.
void TWriteDrill::Reset() { *this = TWriteDrill(); }

// Leaves the score alone: asking again before an answer swaps the question without counting the
// old one.
void TWriteDrill::Ask(std::string asked, Topic topic) {
  question_ = std::move(asked);
  topic_ = topic;
  asking_ = true;
}

TWriteDrill::TVerdict TWriteDrill::Answer(std::string_view answerText) {
  // After a verdict the question is closed, so a repeated Answer cannot score it twice.
  if (!asking_) return TVerdict::NotANumber;
  TVerdict verdict;
  // An empty answer gives up: it adds to asked_ but not to right_.
  if (answerText.empty()) {
    verdict = TVerdict::Revealed;
  } else {
    const ReadingOutcome answer = ReadNumberText(answerText, Script::Romaji, topic_);
    switch (answer.kind) {
      case ReadingOutcome::Kind::NotANumber:
        // Returns before asking_ is cleared, so the question stays open for another try and the
        // score is unchanged.
        return TVerdict::NotANumber;
      case ReadingOutcome::Kind::TooLarge:
        verdict = TVerdict::Wrong;
        break;
      case ReadingOutcome::Kind::Reading:
      default:
        // Each value has its own reading in a topic, so equal readings are equal values.
        verdict =
            answer.text == ReadNumberText(question_, Script::Romaji, topic_).text ? TVerdict::Right : TVerdict::Wrong;
        break;
    }
  }
  asking_ = false;
  ++asked_;
  if (verdict == TVerdict::Right) ++right_;
  return verdict;
}

// With "Write", 3 and 5 this gives "Write - 3/5".
std::string ScoreCaption(std::string_view caption, int right, int asked) {
  return std::string(caption) + " - " + std::to_string(right) + "/" + std::to_string(asked);
}

std::string VerdictText(TWriteDrill::TVerdict verdict, std::string_view number) {
  const std::string digits(number);
  switch (verdict) {
    case TWriteDrill::TVerdict::Right:
      return "Right: " + digits;
    case TWriteDrill::TVerdict::Wrong:
      return "Wrong: it was " + digits;
    case TWriteDrill::TVerdict::Revealed:
      return "The number was " + digits;
    // Empty text, so a question still open does not have its number shown.
    case TWriteDrill::TVerdict::NotANumber:
    default:
      return {};
  }
}
