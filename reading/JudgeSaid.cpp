// The judge of a reading the learner gives, as reading/Reading.h states it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Pieces.h"
#include "reading/Reading.h"
#include "reading/SaidKana.h"

namespace reading {
namespace {

using reading_said::SaidScript;

// Whether one of the answer's spellings is the reading `kana`.
bool Says(const std::vector<std::string>& spellings, std::string_view kana) {
  for (const std::string& spelling : spellings) {
    if (reading_said::SameReading(spelling, kana)) return true;
  }
  return false;
}

// Whether one of the answer's spellings is the standard reading or one of the accepted ones.
bool SaysAny(const std::vector<std::string>& spellings, const ReadingOutcome& reading) {
  if (Says(spellings, reading.text)) return true;
  for (const std::string& form : reading.accepted) {
    if (Says(spellings, form)) return true;
  }
  return false;
}

// The most readings with changes undone that are tried against a wrong answer: every combination of the forms of
// up to six words with three forms each and an undone one.
constexpr std::size_t MostTries = 4096;

// How the learner is told about one missed change: the piece's own words, with the number. "ひゃく becomes びゃく
// after さん: さんびゃく" for 300 is "ひゃく becomes びゃく after さん: 300 さんびゃく"; where the word is a part of
// the reading, "...: さんびゃく in 12300".
std::string Told(const reading::ReadingPiece& piece, std::string_view numberText, std::string_view reading) {
  std::string told = piece.description;
  const std::string example = ": " + piece.hiragana;
  if (!told.ends_with(example)) return told + " (" + std::string(numberText) + ")";
  if (piece.hiragana == reading) {
    told.insert(told.size() - piece.hiragana.size(), std::string(numberText) + " ");
  } else {
    told += " in " + std::string(numberText);
  }
  return told;
}

// The sound changes the answer misses: the reading with one or more of its words' changes undone (the other words
// standard or in an accepted form) that one of the answer's spellings says, each told in the learner's words and
// joined by "; "; "" when no such reading is said.
std::string MissedChanges(std::string_view numberText, Topic topic, const std::vector<std::string>& spellings) {
  const reading::ReadingPieces read = reading::ReadPieces(numberText, topic);
  // The words that may differ, in order and not overlapping; each with its forms: standard, accepted, undone.
  struct Choice {
    const reading::ReadingPiece* piece;
    std::vector<std::string_view> forms;
    std::size_t undone;  // the index of the undone form in `forms`, or forms.size() when there is none
  };
  std::vector<Choice> choices;
  std::size_t combinations = 1;
  bool anyUndone = false;
  for (const reading::ReadingPiece& piece : read.pieces) {
    if (!choices.empty()) {
      const reading::ReadingPiece& last = *choices.back().piece;
      if (piece.hiraganaAt < last.hiraganaAt + last.hiraganaSize) continue;
    }
    if (piece.hiraganaAt + piece.hiraganaSize > read.hiragana.size()) continue;
    Choice choice = {&piece, {piece.hiragana}, 0};
    for (const std::string& form : piece.acceptedHiragana) {
      if (form != piece.hiragana) choice.forms.push_back(form);
    }
    choice.undone = choice.forms.size();
    // An undone form that is right anyway (ななじ beside しちじ, ゼロじ beside ぜろじ) is no missed change.
    const auto isForm = [&piece](std::string_view form) {
      return reading_said::SameReading(piece.undoneHiragana, form);
    };
    if (!piece.undoneHiragana.empty() && std::none_of(choice.forms.begin(), choice.forms.end(), isForm)) {
      choice.forms.push_back(piece.undoneHiragana);
      anyUndone = true;
    }
    combinations *= choice.forms.size();
    choices.push_back(std::move(choice));
  }
  if (!anyUndone) return {};

  // Every combination, as an odometer whose first wheel turns fastest, but the all-standard one.
  std::vector<std::size_t> wheels(choices.size(), 0);
  std::string candidate;
  for (std::size_t tried = 1; tried < combinations && tried < MostTries; ++tried) {
    std::size_t wheel = 0;
    while (++wheels[wheel] == choices[wheel].forms.size()) wheels[wheel++] = 0;

    bool undoesOne = false;
    candidate.clear();
    std::size_t from = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const reading::ReadingPiece& piece = *choices[i].piece;
      undoesOne = undoesOne || wheels[i] == choices[i].undone;
      candidate.append(read.hiragana, from, piece.hiraganaAt - from);
      candidate += choices[i].forms[wheels[i]];
      from = piece.hiraganaAt + piece.hiraganaSize;
    }
    if (!undoesOne) continue;  // standard and accepted forms only: a right reading, judged already
    candidate.append(read.hiragana, from);
    if (!Says(spellings, candidate)) continue;

    std::string missed;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (wheels[i] != choices[i].undone) continue;
      if (!missed.empty()) missed += "; ";
      missed += Told(*choices[i].piece, numberText, read.hiragana);
    }
    return missed;
  }
  return {};
}

}  // namespace

SaidVerdict JudgeSaid(std::string_view numberText, Topic topic, std::string_view said) {
  using Kind = SaidVerdict::Kind;
  const ReadingOutcome kana = ReadNumberText(numberText, Script::Hiragana, topic);
  if (kana.kind != ReadingOutcome::Kind::Reading) return {Kind::NotSaid, {}, {}};

  const reading_said::SaidKana answer = reading_said::SaidAsKana(said);
  if (answer.script == SaidScript::Neither) {
    return {Kind::NotSaid, ReadNumberText(numberText, Script::Romaji, topic).text, {}};
  }
  std::string expected =
      answer.script == SaidScript::Romaji ? ReadNumberText(numberText, Script::Romaji, topic).text : kana.text;

  if (SaysAny(answer.spellings, kana)) return {Kind::Right, std::move(expected), {}};
  if (answer.spellings.empty()) return {Kind::Wrong, std::move(expected), {}};  // letters that spell no kana
  // The number as the learner is told it: without the blanks a text may start with.
  const std::size_t shown = std::min(numberText.find_first_not_of(' '), numberText.size());
  return {Kind::Wrong, std::move(expected), MissedChanges(numberText.substr(shown), topic, answer.spellings)};
}

}  // namespace reading
