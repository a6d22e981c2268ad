// Reads a count with its counter, digits then the counter ("3本"), with the words of reading/CounterTable.h.
#include <algorithm>
#include <array>
#include <string_view>

#include "reading/CounterTable.h"
#include "reading/NumberReading.h"
#include "reading/UnitReading.h"

namespace {

using namespace reading_units;
using Kind = ReadingOutcome::Kind;

constexpr bool AllEndingsFit() {
  for (const Unit* counter : Counters) {
    if (!EndingsFit(*counter, Script::Romaji) || !EndingsFit(*counter, Script::Hiragana)) return false;
  }
  return true;
}
static_assert(AllEndingsFit(), "a counter's hundreds or thousands ending is not how the script's words end");

// Every counter says how it is read alone, what it counts and its families, and is found by
// a text no other counter has.
constexpr bool AllCountersDescribed() {
  for (std::size_t i = 0; i < Counters.size(); ++i) {
    const Unit& counter = *Counters[i];
    if (counter.text.empty() || counter.kana.empty() || counter.counts.empty() || counter.families == Family::None) {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (Counters[j]->text == counter.text) return false;
    }
  }
  return true;
}
static_assert(AllCountersDescribed(), "a counter lacks its kana, what it counts or its family, or repeats a text");

template <Script S>
constexpr std::size_t CounterBound = [] {
  std::size_t bound = 0;
  for (const Unit* counter : Counters) bound = std::max(bound, CountBound(*counter, S));
  return bound;
}();

template <Script S>
ReadingOutcome ReadCount(std::string_view digits, int count, const Unit& counter) {
  TextBuffer<CounterBound<S>> text;
  std::array<Slot, 1> slots = {WriteCount<S>(text, digits, count, counter)};
  return Compose(text, slots, 1);
}

constexpr std::size_t MostCountDigits = 4;  // counts up to 9999

}  // namespace

ReadingOutcome ReadCounterText(std::string_view text, Script script) {
  std::size_t i = SkipBlanks(text);
  const std::size_t digitsStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == digitsStart) return {Kind::NotANumber, {}};

  // The counter is the whole rest of the text; a counter not in the table is not a count.
  const std::string_view rest = text.substr(i);
  const auto found =
      std::find_if(Counters.begin(), Counters.end(), [rest](const Unit* counter) { return counter->text == rest; });
  if (found == Counters.end()) return {Kind::NotANumber, {}};
  const Unit& counter = **found;

  // Leading zeros add nothing; more digits than a count has are too large however many.
  std::size_t first = digitsStart;
  while (first < i && text[first] == '0') ++first;
  if (first == i) return {Kind::NotANumber, {}};  // 0 is no count of anything
  if (i - first > MostCountDigits) return {Kind::TooLarge, {}};
  const std::string_view digits = text.substr(first, i - first);
  int count = 0;
  for (char c : digits) count = count * 10 + (c - '0');
  if (count > counter.most) return {Kind::TooLarge, {}};

  switch (script) {
    case Script::Hiragana:
      return ReadCount<Script::Hiragana>(digits, count, counter);
    case Script::Kanji:
      return ReadCount<Script::Kanji>(digits, count, counter);
    case Script::Romaji:
    default:
      return ReadCount<Script::Romaji>(digits, count, counter);
  }
}
