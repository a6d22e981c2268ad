// The "Say the number" drill's texts and rules, without state: the verdict told on the
// help line with the difference marked, and the sound changes a number's reading makes,
// by which the drill draws more of the numbers whose change the learner missed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/Drill.h"
#include "reading/Reading.h"

// `answer` and `right` with where they differ marked: the part between what they share at
// the start and at the end put in brackets ("san[h]yaku", "san-[b]yaku"). Blanks, hyphens,
// apostrophes, case, katakana for hiragana and the spellings of one sound do not count as a
// difference (m for n before b, p, m: "sam[p]on" against "san-[b]on"; nn for n; a long vowel
// written ū, uu, ou, oo, oh or ei); an empty difference is marked "[]".
struct TMarked {
  std::string Answer;
  std::string Right;
};
TMarked MarkDifference(std::string_view answer, std::string_view right);

// The help line's verdict, before what follows it ("Enter for the next number"):
//   right:  "○ Right: san-byaku" and, when there are any, " (also right: ...)";
//   wrong:  "× Wrong: san[h]yaku - it was ○ san-[b]yaku" (the missed rule's words are the
//           caller's, on a line of their own). The answer is marked against the right reading
//           nearest it (JudgeSaid's `nearest`: standard or accepted, in the answer's script);
//           `shown` is the reading in the script the window shows; when the two differ (another
//           script, or an accepted form the answer kept: "juu nana-ji ..."), the marked nearest
//           reading follows the shown one in brackets.
//   given up (an empty answer): "The reading was ○ san-byaku".
// A marked text longer than the drill's readings ever are (an answer typed on and on) keeps
// only the characters nearest its brackets (AroundTheMarks), so the verdict fits the window.
std::string SaidVerdictText(const reading::SaidVerdict& verdict, std::string_view answer, std::string_view shown,
                            const std::vector<std::string>& accepted);

// `marked` (of MarkDifference) with at most `around` characters before its first bracket and
// after its last, the rest as "…", cut at a blank where one is near; a difference of more
// than twice that many characters keeps its start.
std::string AroundTheMarks(std::string_view marked, size_t around);

// The "Say the number" drill: shows a number of the topic (where a reading would stand)
// and judges the reading the user types for it (JudgeSaid): Enter judges, the next Enter
// asks the next number. Its verdict stands on the help line, the right reading in the
// chosen script (romaji, or hiragana for the Japanese scripts: kanji would show the
// number itself); it scores like the writing drill and asks missed numbers again. Once
// the user misses a sound change, numbers whose reading makes it are drawn more often
// for as long as the session runs.
class TSayingDrill : public TDrill {
 public:
  // Asks the next number; one still unanswered is dropped, the score kept.
  TDrillActions Start(TDrillShared& shared) override;
  // Judges the reading in the field or, once judged, asks the next number. An answer
  // neither romaji nor kana (digits, kanji) is not judged: the help line says what to
  // type. An empty one shows the reading and counts as missed.
  TDrillActions Enter(TDrillShared& shared, std::string_view answerText) override;
  // The number shown stays; the verdict follows the script.
  void ScriptChanged(TDrillShared& /*shared*/) override {}
  std::string Caption(std::string caption) const override;
  std::string Help(const TDrillShared& shared) const override;
  TVerdictLook VerdictLook() const override;

  // The number asked (as the reading reads it), while it is asked or judged.
  const std::string& Asked() const { return asked_; }
  // The sound changes the learner missed, in its words.
  const std::vector<std::string>& MissedRules() const { return weakRules_; }

 private:
  std::string asked_;
  bool asking_ = false;
  int right_ = 0;
  int count_ = 0;
  // The verdict standing and the answer it judged; whether the last answer was not said.
  std::optional<reading::SaidVerdict> verdict_;
  std::string answer_;
  bool notSaid_ = false;
  std::vector<std::string> weakRules_;
  // Whether the last verdict's missed changes made the draw favour them.
  bool favoursMissed_ = false;
  TAskedAgain again_;
};
