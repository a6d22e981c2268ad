// Fuzz target for JudgeSaid over (number, said) pairs. An input is the digit of a topic's index in
// reading::kEveryTopic ('0' Number, '1' LargeNumber, '2' Price, '3' Time, '4' Date, '5' Counter; an input with any
// other first byte is passed over), the number's text, a line feed, and what was said (the number's text alone when
// there is no line feed). On every input:
//   - the verdict is one of the three kinds; `missed` is empty unless the answer is Wrong;
//   - a number the topic refuses is NotSaid with nothing expected and nothing missed;
//   - otherwise `expected` is the topic's standard reading, in romaji or hiragana, and in romaji
//     when the answer is ASCII; a missed change is told with the number;
//   - the standard reading in romaji, in hiragana and in katakana, and every accepted form in
//     both scripts, is Right, with the standard reading of its script expected;
//   - the case of the answer's letters and blanks before it change nothing.
// Any violation traps, so libFuzzer keeps the input that caused it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "reading/Reading.h"
#include "tests/support/Utf8.h"

namespace {

using fuzz_support::Require;
using Verdict = reading::SaidVerdict::Kind;

bool SameVerdict(const reading::SaidVerdict& a, const reading::SaidVerdict& b) {
  return a.kind == b.kind && a.expected == b.expected && a.missed == b.missed;
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The hiragana of `text` as katakana, everything else as it is.
std::string Katakana(std::string_view text) {
  std::u32string points;
  Require(DecodeUtf8(text, points).empty());
  std::string katakana;
  for (char32_t c : points) {
    if (c >= U'ぁ' && c <= U'ゖ') c += U'ァ' - U'ぁ';
    if (c < 0x80) {
      katakana += static_cast<char>(c);
    } else {
      katakana += static_cast<char>(0xE0 | (c >> 12));
      katakana += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      katakana += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return katakana;
}

// Every form of an outcome: the standard reading, then its accepted forms.
template <typename Check>
void ForEachForm(const reading::ReadingOutcome& outcome, Check check) {
  check(std::string_view(outcome.text));
  for (const std::string& form : outcome.accepted) check(std::string_view(form));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte is the digit of the topic's index in reading::kEveryTopic ('0' Number ... '5' Counter): a topic
  // added to the list takes the next digit and every seed keeps its own. Any other byte is no input.
  if (size == 0) return 0;
  const auto index = static_cast<std::size_t>(data[0] - '0');
  if (data[0] < '0' || index >= reading::kEveryTopic.size()) return 0;
  const reading::Topic topic = reading::kEveryTopic[index].topic;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.find('\n');
  const std::string_view number = rest.substr(0, split);
  const std::string_view said = split == std::string_view::npos ? rest : rest.substr(split + 1);

  const reading::SaidVerdict verdict = reading::JudgeSaid(number, topic, said);
  Require(verdict.kind == Verdict::Right || verdict.kind == Verdict::Wrong || verdict.kind == Verdict::NotSaid);
  Require(verdict.kind == Verdict::Wrong || verdict.missed.empty());

  const reading::ReadingOutcome romaji = reading::ReadNumberText(number, reading::Script::Romaji, topic);
  const reading::ReadingOutcome hiragana = reading::ReadNumberText(number, reading::Script::Hiragana, topic);
  if (romaji.kind != reading::ReadingOutcome::Kind::Reading) {
    Require(verdict.kind == Verdict::NotSaid && verdict.expected.empty() && verdict.missed.empty());
    return 0;
  }
  Require(verdict.expected == romaji.text || verdict.expected == hiragana.text);
  // A missed change is told with the number, as typed but for its leading blanks.
  const std::size_t shown = std::min(number.find_first_not_of(' '), number.size());
  Require(verdict.missed.empty() || verdict.missed.find(number.substr(shown)) != std::string::npos);
  if (IsAscii(said)) Require(verdict.expected == romaji.text);

  // The reader's own readings are right, each with its script's standard reading expected.
  ForEachForm(romaji, [&](std::string_view form) {
    const reading::SaidVerdict right = reading::JudgeSaid(number, topic, form);
    Require(right.kind == Verdict::Right && right.expected == romaji.text && right.missed.empty());
  });
  ForEachForm(hiragana, [&](std::string_view form) {
    const reading::SaidVerdict right = reading::JudgeSaid(number, topic, form);
    Require(right.kind == Verdict::Right && right.expected == hiragana.text && right.missed.empty());
  });
  const reading::SaidVerdict inKatakana = reading::JudgeSaid(number, topic, Katakana(hiragana.text));
  Require(inKatakana.kind == Verdict::Right && inKatakana.expected == hiragana.text);

  // Case and leading blanks say nothing.
  Require(SameVerdict(reading::JudgeSaid(number, topic, UpperCase(said)), verdict));
  Require(SameVerdict(reading::JudgeSaid(number, topic, "  " + std::string(said)), verdict));
  return 0;
}
