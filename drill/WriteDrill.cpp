// The "Write the number" drill's bookkeeping.
#include "drill/WriteDrill.h"

#include <cstddef>
#include <utility>

#include "reading/Reading.h"

// A question stays open from Ask until Answer settles it: Ask stores its text and topic, and
// Answer judges in that same topic, moves the counts and closes it. Text and topic outlive the
// verdict, so they can still be read for the result. The two functions at the end keep no state
// and format only what they are given.
void TWriteDrill::Reset() { *this = TWriteDrill(); }

void TWriteDrill::Ask(std::string asked, reading::Topic topic) {
  question_ = std::move(asked);
  topic_ = topic;
  asking_ = true;
}

TWriteDrill::TVerdict TWriteDrill::Answer(std::string_view answerText) {
  // A second answer to a settled question stops here, so one question can't count twice.
  if (!asking_) return TVerdict::NotANumber;
  TVerdict verdict;
  if (answerText.empty()) {
    verdict = TVerdict::Revealed;
  } else {
    const reading::ReadingOutcome answer = reading::ReadNumberText(answerText, reading::Script::Romaji, topic_);
    switch (answer.kind) {
      case reading::ReadingOutcome::Kind::NotANumber:
        // Leaves before the counting below, with asking_ still true, so the learner can try again.
        return TVerdict::NotANumber;
      case reading::ReadingOutcome::Kind::TooLarge:
        verdict = TVerdict::Wrong;
        break;
      case reading::ReadingOutcome::Kind::Reading:
      default:
        // Each value has its own reading in a topic, so equal readings are equal values.
        verdict = answer.text == reading::ReadNumberText(question_, reading::Script::Romaji, topic_).text
                      ? TVerdict::Right
                      : TVerdict::Wrong;
        break;
    }
  }
  // Only settled verdicts get here: from 2 right of 3, a reveal gives 2 of 4.
  asking_ = false;
  ++asked_;
  if (verdict == TVerdict::Right) ++right_;
  return verdict;
}

std::string ScoreCaption(std::string_view caption, int right, int asked) {
  return std::string(caption) + " - " + std::to_string(right) + " of " + std::to_string(asked) + " right";
}

std::string VerdictText(TWriteDrill::TVerdict verdict, std::string_view number, std::string_view answer) {
  constexpr std::size_t kLongestAnswerShown = 20;
  const std::string right = "\u25CB " + std::string(number);  // ○
  switch (verdict) {
    case TWriteDrill::TVerdict::Right:
      return "\u25CB Right: " + std::string(number);
    case TWriteDrill::TVerdict::Wrong: {
      // substr stops at the end of a shorter answer; one of 21 bytes keeps 20 and gains the dots.
      std::string shown(answer.substr(0, kLongestAnswerShown));
      if (answer.size() > kLongestAnswerShown) shown += "...";
      return "\u00D7 Wrong: " + shown + " - it was " + right;  // ×
    }
    case TWriteDrill::TVerdict::Revealed:
      return "The number was " + right;
    case TWriteDrill::TVerdict::NotANumber:
    default:
      return {};
  }
}
