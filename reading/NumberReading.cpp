// The word tables and the place-by-place walk behind ReadNumberText; it reads characters and never converts the text to
// an integer.
#include "reading/NumberReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

using Kind = ReadingOutcome::Kind;

// Word tables, indexed by digit - 1 (the digit 0 has no word). The sound changes of
// counting (byaku, pyaku, zen, and the shortened rop, hap, has) are spelled out here;
// the walk never alters a word.
constexpr std::array<std::string_view, 9> DigitNames = {"ichi", "ni",   "san",   "yon", "go",
                                                        "roku", "nana", "hachi", "kyuu"};
constexpr std::array<std::string_view, 9> HundredNames = {
    "hyaku", "ni-hyaku", "san-byaku", "yon-hyaku", "go-hyaku", "rop-pyaku", "nana-hyaku", "hap-pyaku", "kyuu-hyaku"};
constexpr std::array<std::string_view, 9> ThousandNames = {"sen",      "ni-sen",   "san-zen", "yon-sen", "go-sen",
                                                           "roku-sen", "nana-sen", "has-sen", "kyuu-sen"};

constexpr std::string_view ZeroReading = "zero";        // the whole reading of 0
constexpr std::string_view WordSeparator = " ";         // between two words
constexpr std::string_view TensJoiner = "-";            // multiplier to "juu"
constexpr std::string_view Ten = "juu";                 // the tens place
constexpr std::string_view TenThousandSuffix = "-man";  // after the ten-thousands multiplier

constexpr std::size_t PlaceCount = 5;  // units, tens, hundreds, thousands, ten-thousands

// The longest word each place can give, and so the longest reading: every place's
// longest word with a separator between each two.
constexpr std::size_t Longest(const std::array<std::string_view, 9>& names) {
  std::size_t longest = 0;
  for (std::string_view name : names) longest = std::max(longest, name.size());
  return longest;
}
constexpr std::size_t LongestReading = Longest(DigitNames) +                                   // units
                                       Longest(DigitNames) + TensJoiner.size() + Ten.size() +  // tens
                                       Longest(HundredNames) +                                 // hundreds
                                       Longest(ThousandNames) +                                // thousands
                                       Longest(DigitNames) + TenThousandSuffix.size() +        // ten-thousands
                                       (PlaceCount - 1) * WordSeparator.size();

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads the significant digits of a value from 1 to 99999 place by place, or refuses
// them as not a number at the first character that is not a digit. The digit at index i
// of L digits stands in place L - i, so the right-most one is the units. Each digit 1 to
// 9 gives one word; a 0 gives none but still holds its place.
ReadingOutcome ReadPlaces(std::string_view digits) {
  // The reading is written on the stack and becomes a string once, at its exact length.
  std::array<char, LongestReading> reading;
  std::size_t length = 0;
  const auto append = [&reading, &length](std::string_view piece) {
    std::memcpy(reading.data() + length, piece.data(), piece.size());
    length += piece.size();
  };

  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') return {Kind::NotANumber, {}};
    if (c == '0') continue;
    const std::size_t index = static_cast<std::size_t>(c - '1');  // DigitNames[index] names c
    if (length != 0) append(WordSeparator);
    switch (digits.size() - i) {
      case 1:
        append(DigitNames[index]);
        break;
      case 2:
        // Ten itself reads "juu", never "ichi-juu".
        if (c != '1') {
          append(DigitNames[index]);
          append(TensJoiner);
        }
        append(Ten);
        break;
      case 3:
        append(HundredNames[index]);
        break;
      case 4:
        append(ThousandNames[index]);
        break;
      default:
        // Place 5, the highest a value up to 99999 has. Ten thousand keeps its
        // multiplier: "ichi-man".
        append(DigitNames[index]);
        append(TenThousandSuffix);
        break;
    }
  }
  return {Kind::Reading, std::string(reading.data(), length)};
}

}  // namespace

// Leading blanks, a plus sign and leading zeros stand left of the significant digits and
// would give no word in the walk, so they are passed over before it. A value is above
// 99999 exactly when more than five digits remain after its leading zeros, so any number
// of digits is judged without converting them to an integer.
ReadingOutcome ReadNumberText(std::string_view numberText) {
  std::size_t i = 0;
  while (i < numberText.size() && numberText[i] == ' ') ++i;
  if (i < numberText.size() && numberText[i] == '+') ++i;
  if (i == numberText.size()) return {Kind::NotANumber, {}};  // no digits at all

  while (i < numberText.size() && numberText[i] == '0') ++i;
  const std::string_view digits = numberText.substr(i);
  if (digits.size() > PlaceCount) {
    return {AllDigits(digits) ? Kind::TooLarge : Kind::NotANumber, {}};
  }
  if (digits.empty()) return {Kind::Reading, std::string(ZeroReading)};
  return ReadPlaces(digits);
}
