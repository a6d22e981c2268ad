// The "Write the number" drill's bookkeeping: the number asked, how an answer is
// judged, and the score. It knows nothing of windows; the main form shows what it says.
//
// An answer is the text of the number field, judged by the reading's own grammar
// (ReadNumberText in the topic asked): "0042" and " +42" answer 42.
//
//   Right       the text reads the asked number;
//   Wrong       the text is a number (any size, "100000" included) other than the asked one;
//   Revealed    the text is empty: the learner gives up and is shown the number;
//   NotANumber  any other text (only pasting can put it there): nothing is judged, the
//               number stays asked and the score does not move.
//
// Right, Wrong and Revealed end the question and count it as asked; Right also counts
// as right.
#pragma once

#include <string>
#include <string_view>

#include "reading/Reading.h"

class TWriteDrill {
 public:
  enum class TVerdict { Right, Wrong, Revealed, NotANumber };

  // Starts over at no questions asked and none right, with nothing asked.
  void Reset();
  // Asks a number of the topic, by its text as the reading reads it ("4096", "7:45",
  // "3本"); one still unanswered is dropped without counting.
  void Ask(std::string asked, reading::Topic topic = reading::Topic::Number);
  // Judges the answer to the asked number, as the header comment says. Without a
  // number asked it judges nothing and returns NotANumber.
  TVerdict Answer(std::string_view answerText);

  bool Asking() const { return asking_; }
  const std::string& Asked() const { return question_; }
  reading::Topic NumberTopic() const { return topic_; }
  int RightCount() const { return right_; }
  int AskedCount() const { return asked_; }

 private:
  std::string question_;
  reading::Topic topic_ = reading::Topic::Number;
  bool asking_ = false;
  int right_ = 0;
  int asked_ = 0;
};

// The window's caption while the drill runs: the caption, then what the score counts,
// R answers right out of N asked ("Vantu - Numbers - 3 of 5 right").
std::string ScoreCaption(std::string_view caption, int right, int asked);

// The result of an answer told in words and marks, for the help line, with the number
// asked as the field shows it: the right number marked ○ and a wrong answer ×, as
// Japanese marks them. "○ Right: 42", "× Wrong: 24 - it was ○ 42", "The number was ○ 42".
// A wrong answer longer than a glance (it may be pasted) is cut short with "...". Empty
// for NotANumber (the message box tells that one).
std::string VerdictText(TWriteDrill::TVerdict verdict, std::string_view number, std::string_view answer = {});
