// The judge of a reading the learner gives, as reading/NumberReading.h states it.
#include <string>
#include <string_view>
#include <vector>

#include "reading/NumberReading.h"
#include "reading/SaidKana.h"

namespace {

using reading_said::SaidScript;

// Whether one of the answer's spellings is the reading `kana`.
bool Says(const std::vector<std::string>& spellings, std::string_view kana) {
  for (const std::string& spelling : spellings) {
    if (reading_said::SameReading(spelling, kana)) return true;
  }
  return false;
}

// Whether one of the answer's spellings is the standard reading or one of the accepted forms, each ended by '\n'.
bool SaysAny(const std::vector<std::string>& spellings, std::string_view standard, std::string_view accepted) {
  if (Says(spellings, standard)) return true;
  while (!accepted.empty()) {
    const std::size_t end = accepted.find('\n');
    if (Says(spellings, accepted.substr(0, end))) return true;
    accepted.remove_prefix(end == std::string_view::npos ? accepted.size() : end + 1);
  }
  return false;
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

  if (SaysAny(answer.spellings, kana.text, kana.accepted)) return {Kind::Right, std::move(expected), {}};
  return {Kind::Wrong, std::move(expected), {}};
}
