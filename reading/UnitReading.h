// Reads a count with its unit or counter from the tables of reading/UnitWords.h, for the readings of times, dates and
// counters, and puts a reading's accepted forms together. Internal to reading/: users include
// reading/NumberReading.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "reading/NumberReading.h"
#include "reading/ScriptWords.h"
#include "reading/UnitWords.h"

// The readings of ReadNumberText(text, script, Topic::Time / Date / Counter), as its header states them.
ReadingOutcome ReadTimeText(std::string_view text, Script script);
ReadingOutcome ReadDateText(std::string_view text, Script script);
ReadingOutcome ReadCounterText(std::string_view text, Script script);

namespace reading_units {

using reading_words::ScriptWords;
using reading_words::WordsOf;

// A reading written on the stack, to become a string once at its exact length. The capacity
// is worked out at compile time from the tables, so nothing is checked as it is written.
template <std::size_t Capacity>
class TextBuffer {
 public:
  void Append(std::string_view piece) {
    std::memcpy(bytes_.data() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }
  std::size_t Size() const { return size_; }
  std::string_view View() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, Capacity> bytes_;
  std::size_t size_ = 0;
};

// A word of a reading that may have other accepted forms: its standard form stands at byte `at`.
struct Slot {
  std::size_t at;
  const Word* word;
};

// --- The tables in each script ---

constexpr const UnitWords& UnitWordsIn(const Unit& unit, Script script) {
  return script == Script::Hiragana ? unit.hiragana : unit.romaji;
}

constexpr const Word& WholeWordIn(const WholeCount& whole, Script script) {
  switch (script) {
    case Script::Hiragana:
      return whole.hiragana;
    case Script::Kanji:
      return whole.kanji;
    case Script::Romaji:
    default:
      return whole.romaji;
  }
}

// --- Compile-time checks and sizes ---

// Whether every hundreds and thousands word of `script` ends as the unit's endings expect.
constexpr bool EndingsFit(const Unit& unit, Script script) {
  const ScriptWords& words = WordsOf(script);
  const UnitWords& own = UnitWordsIn(unit, script);
  for (std::size_t i = 0; i < 9; ++i) {
    if (!words.hundreds[i].ends_with(own.hundred.from)) return false;
    if (!words.thousands[i].ends_with(own.thousand.from)) return false;
  }
  return true;
}

constexpr std::size_t LongestForm(const Word& word) {
  return std::max({word.standard.size(), word.accepted.size(), word.alsoAccepted.size()});
}

constexpr std::size_t LongestOf(const std::array<std::string_view, 9>& words) {
  std::size_t longest = 0;
  for (std::string_view word : words) longest = std::max(longest, word.size());
  return longest;
}

// The most bytes a count up to 9999 with `unit` takes in `script`, in any of its forms: the
// words of every place with a separator between each two, then the longest last word.
constexpr std::size_t CountBound(const Unit& unit, Script script) {
  const ScriptWords& words = WordsOf(script);
  const std::size_t places = LongestOf(words.thousands) + LongestOf(words.hundreds) + LongestOf(words.digits) +
                             words.tensJoiner.size() + words.ten.size() + LongestOf(words.digits) +
                             4 * words.wordSeparator.size();
  std::size_t last = LongestForm(unit.kanji);
  if (script != Script::Kanji) {
    const UnitWords& own = UnitWordsIn(unit, script);
    for (const Word& word : own.units) last = std::max(last, LongestForm(word));
    last = std::max({last, LongestForm(own.ten), LongestForm(own.hundred.to), LongestForm(own.thousand.to)});
  }
  for (const WholeCount& whole : unit.whole) last = std::max(last, LongestForm(WholeWordIn(whole, script)));
  return places + last;
}

// The most accepted lines a reading with `slots` slots can have: every combination of up to
// three forms of each word, less the standard one.
constexpr std::size_t MostAcceptedLines(std::size_t slots) {
  std::size_t combinations = 1;
  for (std::size_t i = 0; i < slots; ++i) combinations *= 3;
  return combinations - 1;
}

// --- Writing ---

// Writes the count `value` (0 to 9999), whose decimal digits are `digitText` (one to four,
// leading zeros allowed), with `unit` in script S after what `out` holds, and returns the
// slot of its last word, the one that carries the unit. `value` is 0 only where the unit has
// a word of its own for it (0時). Places are read as the number reading reads them: each
// place's word, a zero silent, the words joined by the script's separator.
template <Script S, std::size_t Capacity>
Slot WriteCount(TextBuffer<Capacity>& out, std::string_view digitText, int value, const Unit& unit) {
  for (const WholeCount& whole : unit.whole) {
    if (whole.count == value) {
      const Slot slot = {out.Size(), &WholeWordIn(whole, S)};
      out.Append(slot.word->standard);
      return slot;
    }
  }

  constexpr const ScriptWords& words = WordsOf(S);
  // The digit of each place, 0 thousands, 1 hundreds, 2 tens, 3 units.
  std::array<int, 4> digits = {};
  const std::size_t offset = digits.size() - digitText.size();
  for (std::size_t i = 0; i < digitText.size(); ++i) digits[offset + i] = digitText[i] - '0';
  std::size_t last = 3;  // the lowest place that is not zero
  while (last > 0 && digits[last] == 0) --last;
  // In kanji the unit follows the count unchanged, so every place is written as it is.
  const std::size_t changed = S == Script::Kanji ? 4 : last;

  bool first = true;
  for (std::size_t place = 0; place <= last; ++place) {
    const int digit = digits[place];
    if (digit == 0) continue;
    const auto index = static_cast<std::size_t>(digit - 1);
    if (!first) out.Append(words.wordSeparator);
    first = false;
    if (place == changed) break;
    switch (place) {
      case 0:
        out.Append(words.thousands[index]);
        break;
      case 1:
        out.Append(words.hundreds[index]);
        break;
      case 2:
        if (digit != 1) {
          out.Append(words.digits[index]);
          out.Append(words.tensJoiner);
        }
        out.Append(words.ten);
        break;
      default:
        out.Append(words.digits[index]);
        break;
    }
  }

  const Word* word = &unit.kanji;
  if constexpr (S != Script::Kanji) {
    const UnitWords& own = UnitWordsIn(unit, S);
    const auto index = static_cast<std::size_t>(digits[last] - 1);
    // A hundreds or thousands word loses the ending the unit replaces.
    const auto cut = [&out](std::string_view placeWord, std::string_view ending) {
      out.Append({placeWord.data(), placeWord.size() - ending.size()});
    };
    switch (last) {
      case 0:
        cut(words.thousands[index], own.thousand.from);
        word = &own.thousand.to;
        break;
      case 1:
        cut(words.hundreds[index], own.hundred.from);
        word = &own.hundred.to;
        break;
      case 2:
        if (digits[last] != 1) {
          out.Append(words.digits[index]);
          out.Append(words.tensJoiner);
        }
        word = &own.ten;
        break;
      default:
        word = &own.units[index];
        break;
    }
  }
  const Slot slot = {out.Size(), word};
  out.Append(word->standard);
  return slot;
}

// The outcome of a reading written in `text` whose words in `slots` (in the order they stand)
// may have other forms: `text` is the standard reading; `accepted` holds every other combination
// of the slots' forms, one a line, the first slot's form changing fastest ("ななじじゅっぷん",
// "しちじじっぷん", "ななじじっぷん" beside "しちじじゅっぷん"). Each line is no longer than
// `Capacity`, the bound of the text in any form.
template <std::size_t Capacity, std::size_t SlotCount>
ReadingOutcome Compose(const TextBuffer<Capacity>& text, const std::array<Slot, SlotCount>& slots, std::size_t used) {
  std::array<std::size_t, SlotCount> formCounts = {};
  bool hasOthers = false;
  for (std::size_t i = 0; i < used; ++i) {
    formCounts[i] = slots[i].word->FormCount();
    hasOthers = hasOthers || formCounts[i] > 1;
  }
  if (!hasOthers) return {ReadingOutcome::Kind::Reading, std::string(text.View())};

  const std::string_view standard = text.View();
  TextBuffer<MostAcceptedLines(SlotCount) * (Capacity + 1)> accepted;
  std::array<std::size_t, SlotCount> forms = {};  // the form of each slot in the line being written
  while (true) {
    // The next combination, as an odometer whose first wheel turns fastest.
    std::size_t wheel = 0;
    while (wheel < used && ++forms[wheel] == formCounts[wheel]) forms[wheel++] = 0;
    if (wheel == used) break;

    std::size_t from = 0;
    for (std::size_t i = 0; i < used; ++i) {
      accepted.Append(standard.substr(from, slots[i].at - from));
      accepted.Append(slots[i].word->Form(forms[i]));
      from = slots[i].at + slots[i].word->standard.size();
    }
    accepted.Append(standard.substr(from));
    accepted.Append("\n");
  }
  return {ReadingOutcome::Kind::Reading, std::string(standard), std::string(accepted.View())};
}

// --- Reading the text ---

// The index of the first character after the leading blanks (' ' only).
inline std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of one or two digits.
inline int TwoDigitValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace reading_units
