// The word tables of each script and the place-by-place walk behind ReadNumberText; it reads characters and never
// converts the text to an integer.
#include "reading/NumberReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "reading/LargeNumberReading.h"
#include "reading/ScriptWords.h"
#include "reading/UnitReading.h"

namespace {

using Kind = ReadingOutcome::Kind;
using namespace reading_words;

constexpr std::size_t PlaceCount = 5;  // units, tens, hundreds, thousands, ten-thousands

// The longest word each place can give, and so the longest reading: every place's
// longest word with a separator between each two.
constexpr std::size_t LongestReading(const ScriptWords& words) {
  return Longest(words.digits) +                                               // units
         Longest(words.digits) + words.tensJoiner.size() + words.ten.size() +  // tens
         Longest(words.hundreds) +                                             // hundreds
         Longest(words.thousands) +                                            // thousands
         Longest(words.digits) + words.tenThousandSuffix.size() +              // ten-thousands
         (PlaceCount - 1) * words.wordSeparator.size();
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads the significant digits of a value from 1 to 99999 place by place, or refuses
// them as not a number at the first character that is not a digit. The digit at index i
// of L digits stands in place L - i, so the right-most one is the units. Each digit 1 to
// 9 gives one word; a 0 gives none but still holds its place. One instance per script,
// so each has its words and buffer size as constants.
template <const ScriptWords& Words>
ReadingOutcome ReadPlaces(std::string_view digits) {
  // The reading is written on the stack and becomes a string once, at its exact length.
  std::array<char, LongestReading(Words)> reading;
  std::size_t length = 0;
  const auto append = [&reading, &length](std::string_view piece) {
    std::memcpy(reading.data() + length, piece.data(), piece.size());
    length += piece.size();
  };

  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') return {Kind::NotANumber, {}};
    if (c == '0') continue;
    const std::size_t index = static_cast<std::size_t>(c - '1');  // Words.digits[index] names c
    if (length != 0) append(Words.wordSeparator);
    switch (digits.size() - i) {
      case 1:
        append(Words.digits[index]);
        break;
      case 2:
        // Ten itself reads "juu", never "ichi-juu".
        if (c != '1') {
          append(Words.digits[index]);
          append(Words.tensJoiner);
        }
        append(Words.ten);
        break;
      case 3:
        append(Words.hundreds[index]);
        break;
      case 4:
        append(Words.thousands[index]);
        break;
      default:
        // Place 5, the highest a value up to 99999 has. Ten thousand keeps its
        // multiplier: "ichi-man".
        append(Words.digits[index]);
        append(Words.tenThousandSuffix);
        break;
    }
  }
  return {Kind::Reading, std::string(reading.data(), length)};
}

// Leading blanks, a plus sign and leading zeros stand left of the significant digits and
// would give no word in the walk, so they are passed over before it. A value is above
// 99999 exactly when more than five digits remain after its leading zeros, so any number
// of digits is judged without converting them to an integer. Inlined into each entry point,
// so the romaji one pays no call of its own.
template <const ScriptWords& Words>
[[gnu::always_inline]] inline ReadingOutcome Read(std::string_view numberText) {
  std::size_t i = 0;
  while (i < numberText.size() && numberText[i] == ' ') ++i;
  if (i < numberText.size() && numberText[i] == '+') ++i;
  if (i == numberText.size()) return {Kind::NotANumber, {}};  // no digits at all

  while (i < numberText.size() && numberText[i] == '0') ++i;
  const std::string_view digits = numberText.substr(i);
  if (digits.size() > PlaceCount) {
    return {AllDigits(digits) ? Kind::TooLarge : Kind::NotANumber, {}};
  }
  if (digits.empty()) return {Kind::Reading, std::string(Words.zero)};
  return ReadPlaces<Words>(digits);
}

}  // namespace

ReadingOutcome ReadNumberText(std::string_view numberText) { return Read<RomajiWords>(numberText); }

ReadingOutcome ReadNumberText(std::string_view numberText, Script script) {
  switch (script) {
    case Script::Romaji:
      return ReadNumberText(numberText);
    case Script::Hiragana:
      return Read<HiraganaWords>(numberText);
    case Script::Kanji:
      return Read<KanjiWords>(numberText);
  }
  // Only a cast can make a Script outside the three; it reads in romaji rather than fail.
  return ReadNumberText(numberText);
}

ReadingOutcome ReadNumberText(std::string_view numberText, Script script, Topic topic) {
  switch (topic) {
    case Topic::Number:
      return ReadNumberText(numberText, script);
    case Topic::Time:
      return ReadTimeText(numberText, script);
    case Topic::Date:
      return ReadDateText(numberText, script);
    case Topic::Counter:
      return ReadCounterText(numberText, script);
    case Topic::LargeNumber:
      return ReadLargeNumberText(numberText, script);
    case Topic::Price:
      return ReadPriceText(numberText, script);
  }
  // Only a cast can make a Topic outside these; it refuses the text.
  return {Kind::NotANumber, {}};
}
