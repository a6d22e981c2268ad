// The judge of a reading the learner gives, as reading/NumberReading.h states it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/NumberReading.h"
#include "reading/SaidKana.h"

namespace {

using reading_said::SaidScript;

// The lines of an outcome's accepted forms, each ended by '\n'.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Whether one of the answer's spellings is the reading `kana` (ゼロ is read as ぜろ).
bool Says(const std::vector<std::string>& spellings, std::string_view kana) {
  const std::optional<std::string> reading = reading_said::HiraganaOfKana(kana);
  if (!reading) return false;
  for (const std::string& spelling : spellings) {
    if (reading_said::SameReading(spelling, *reading)) return true;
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

  bool right = Says(answer.spellings, kana.text);
  for (std::string_view form : Lines(kana.accepted)) right = right || Says(answer.spellings, form);
  if (right) return {Kind::Right, std::move(expected), {}};
  return {Kind::Wrong, std::move(expected), {}};
}
