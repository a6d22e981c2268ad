// The "Write the number" drill's bookkeeping.
#include "drill/WriteDrill.h"

#include <cstddef>
#include <utility>

#include "drill/Texts.h"
#include "reading/Reading.h"

void TWriteDrill::Reset() { *this = TWriteDrill(); }

void TWriteDrill::Ask(std::string asked, reading::Topic topic) {
  question_ = std::move(asked);
  topic_ = topic;
  asking_ = true;
}

TWriteDrill::TVerdict TWriteDrill::Answer(std::string_view answerText) {
  if (!asking_) return TVerdict::NotANumber;
  TVerdict verdict;
  if (answerText.empty()) {
    verdict = TVerdict::Revealed;
  } else {
    const reading::ReadingOutcome answer = reading::ReadNumberText(answerText, reading::Script::Romaji, topic_);
    switch (answer.kind) {
      case reading::ReadingOutcome::Kind::NotANumber:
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

std::unique_ptr<TDrill> MakeWritingDrill() { return std::make_unique<TWritingDrill>(); }

TDrillActions TWritingDrill::Enter(TDrillShared& shared, std::string_view answerText) {
  if (!drill_.Asking()) return AskNext(shared);
  const TTopicRow& topic = shared.TopicOn();
  // The counter the field holds alone is no answer: the learner gives up.
  const std::string half = HalfWidth(answerText);
  if (!counter_.empty() && half == counter_) answerText = {};
  const std::string numberText = answerText.empty() ? std::string() : topic.Readable(half, counter_);
  const TWriteDrill::TVerdict verdict = drill_.Answer(numberText);
  if (verdict == TWriteDrill::TVerdict::NotANumber) {
    TDrillActions refused = shared.Refused(TDrillActions::TRefusal::NotANumber, numberText);
    // In counters the field keeps its counter, the caret before it.
    if (!counter_.empty()) {
      refused.FieldText = counter_;
      refused.Selection = {0, 0};
    }
    return refused;
  }
  verdict_ = verdict;
  if (readingOf_.empty()) ShowReadingOf(shared, drill_.Asked());
  const std::string asked = topic.FieldText(drill_.Asked());
  help_ = VerdictText(verdict, asked, answerText) + std::string(kNextHelp);
  // Missed: asked again a few questions on, until answered right.
  if (verdict != TWriteDrill::TVerdict::Right) again_.Missed(shared, drill_.Asked(), drill_.AskedCount());
  // A wrong answer stays in the field beside the number on the help line; an empty one
  // gives way to the number.
  if (verdict == TWriteDrill::TVerdict::Revealed) return {.FieldText = asked};
  return {};
}

TDrillActions TWritingDrill::AskNext(TDrillShared& shared) {
  std::string number = again_.Next(shared, drill_.AskedCount());
  counter_ = CounterOf(number);
  drill_.Ask(number, shared.NumberTopic());
  verdict_.reset();
  help_ = shared.TopicOn().AskingHelp;
  ShowReadingOf(shared, shared.ListeningNow() ? std::string() : number);
  // The field is emptied for the answer; in counters it keeps the counter, the caret
  // before it, so the learner types the count beside it.
  TDrillActions actions{.FieldText = counter_, .FocusField = true, .Say = shared.Speak(std::move(number))};
  if (!counter_.empty()) actions.Selection = {0, 0};
  return actions;
}

void TWritingDrill::ListenChanged(TDrillShared& shared) {
  if (!drill_.Asking()) return;
  if (shared.ListeningNow()) {
    ShowReadingOf(shared, {});
  } else {
    RevealUnlessListening(shared);
  }
}

void TWritingDrill::RevealUnlessListening(const TDrillShared& shared) {
  if (drill_.Asking() && !shared.ListeningNow() && readingOf_.empty()) ShowReadingOf(shared, drill_.Asked());
}

std::string TWritingDrill::Caption(std::string caption) const {
  return ScoreCaption(caption, drill_.RightCount(), drill_.AskedCount());
}

std::string TWritingDrill::Help(const TDrillShared& shared) const {
  if (drill_.Asking() && shared.ListeningNow()) return std::string(kListeningHelp);
  return drill_.Asking() ? AfterCounter(shared, help_) : help_;
}

TVerdictLook TWritingDrill::VerdictLook() const {
  if (!verdict_) return TVerdictLook::Plain;
  if (*verdict_ == TWriteDrill::TVerdict::Right) return TVerdictLook::Right;
  return *verdict_ == TWriteDrill::TVerdict::Wrong ? TVerdictLook::Wrong : TVerdictLook::Plain;
}
