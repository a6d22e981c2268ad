// The walk behind the readings of large numbers and prices: the significant digits are cut into groups of four from
// the right, each group read place by place with its script's number words and followed by its unit, the sound changes
// at the units taken from reading/LargeNumberWords.h. Like the drill's own reading it reads characters and never
// converts the text to an integer.
#include "reading/LargeNumberReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "reading/LargeNumberWords.h"
#include "reading/ScriptWords.h"

namespace {

using Kind = ReadingOutcome::Kind;
using namespace reading_words;

constexpr std::size_t GroupSize = 4;
constexpr std::size_t DigitCount = GroupSize * GroupCount;  // up to 9999兆9999億9999万9999

// The longest reading, standard or accepted: four groups, each with the longest word any
// sound change can give in each place and the longest unit, words and groups separated,
// then the yen. It bounds the reading of 0 too.
constexpr std::size_t LongestGroup(const ScriptWords& words, const LargeNumberWords& units) {
  return std::max(Longest(words.thousands), units.oneThousandBeforeUnit.size()) +  // thousands
         Longest(words.hundreds) +                                                 // hundreds
         Longest(words.digits) + words.tensJoiner.size() +                         // tens
         std::max({words.ten.size(), units.tenBeforeChou.size(), units.tenBeforeChouAccepted.size()}) +
         std::max({Longest(words.digits), Longest(units.digitsBeforeChou), Longest(units.digitsBeforeYen)}) +  // units
         (GroupSize - 1) * words.wordSeparator.size() + Longest(units.units);
}
constexpr std::size_t LongestReading(const ScriptWords& words, const LargeNumberWords& units) {
  return std::max(GroupCount * LongestGroup(words, units) + (GroupCount - 1) * words.wordSeparator.size(),
                  words.zero.size()) +
         units.yen.size();
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads up to sixteen significant digits (none for the value 0) group by group, or refuses
// them as not a number at the first character that is not a digit. A group of zeros gives
// no word and no unit. Each word is picked from the tables, never altered: before 兆 the
// last word of the group is its geminate form, a group of exactly 1000 before any unit is
// いっせん, and a price's last word is its form before 円. One instance per script and
// topic, so each has its words and buffer size as constants.
template <const ScriptWords& Words, const LargeNumberWords& Units, bool IsPrice>
ReadingOutcome ReadGroups(std::string_view digits) {
  // The reading is written on the stack and becomes a string once, at its exact length.
  std::array<char, LongestReading(Words, Units)> reading;
  std::size_t length = 0;
  const auto append = [&reading, &length](std::string_view piece) {
    std::memcpy(reading.data() + length, piece.data(), piece.size());
    length += piece.size();
  };
  const auto appendWord = [&append, &length](std::string_view word) {
    if (length != 0) append(Words.wordSeparator);
    append(word);
  };
  // Where the word with an accepted form beside it was written, if one was.
  std::size_t acceptedAt = reading.size();

  if (digits.empty()) append(Words.zero);

  // The left-most group holds the digits the full groups to its right leave over.
  std::size_t groupEnd = (digits.size() + GroupSize - 1) % GroupSize + 1;
  for (std::size_t position = (digits.size() + GroupSize - 1) / GroupSize; position-- > 0; groupEnd += GroupSize) {
    // The group's thousands, hundreds, tens and units; a short group is zero on the left.
    std::array<std::size_t, GroupSize> place = {};
    for (std::size_t i = groupEnd > GroupSize ? groupEnd - GroupSize : 0; i < groupEnd; ++i) {
      const char c = digits[i];
      if (c < '0' || c > '9') return {Kind::NotANumber, {}};
      place[GroupSize - (groupEnd - i)] = static_cast<std::size_t>(c - '0');
    }
    const auto [thousands, hundreds, tens, units] = place;
    if (thousands + hundreds + tens + units == 0) continue;

    if (position != Ones && thousands == 1 && hundreds + tens + units == 0) {
      appendWord(Units.oneThousandBeforeUnit);
    } else {
      if (thousands != 0) appendWord(Words.thousands[thousands - 1]);
      if (hundreds != 0) appendWord(Words.hundreds[hundreds - 1]);
      if (tens != 0) {
        // Ten itself reads "juu", never "ichi-juu".
        if (tens != 1) {
          appendWord(Words.digits[tens - 1]);
          append(Words.tensJoiner);
        } else if (length != 0) {
          append(Words.wordSeparator);
        }
        if (position == Chou && units == 0) {
          acceptedAt = length;
          append(Units.tenBeforeChou);
        } else {
          append(Words.ten);
        }
      }
      if (units != 0) {
        const auto& names = position == Chou              ? Units.digitsBeforeChou
                            : IsPrice && position == Ones ? Units.digitsBeforeYen
                                                          : Words.digits;
        appendWord(names[units - 1]);
      }
    }
    append(Units.units[position]);
  }
  if constexpr (IsPrice) append(Units.yen);

  std::string accepted;
  if constexpr (!Units.tenBeforeChouAccepted.empty()) {
    if (acceptedAt != reading.size()) {
      // The same reading with the accepted form in place of the standard one.
      const std::size_t after = acceptedAt + Units.tenBeforeChou.size();
      accepted.reserve(length - Units.tenBeforeChou.size() + Units.tenBeforeChouAccepted.size() + 1);
      accepted.append(reading.data(), acceptedAt);
      accepted.append(Units.tenBeforeChouAccepted);
      accepted.append(reading.data() + after, length - after);
      accepted += '\n';
    }
  }
  return {Kind::Reading, std::string(reading.data(), length), std::move(accepted)};
}

// Leading blanks, a plus sign and leading zeros are passed over as the drill's own reading
// does; a value is above 10^16 - 1 exactly when more than sixteen digits remain after its
// leading zeros.
template <const ScriptWords& Words, const LargeNumberWords& Units, bool IsPrice>
[[gnu::always_inline]] inline ReadingOutcome Read(std::string_view numberText) {
  std::size_t i = 0;
  while (i < numberText.size() && numberText[i] == ' ') ++i;
  if (i < numberText.size() && numberText[i] == '+') ++i;
  if (i == numberText.size()) return {Kind::NotANumber, {}};  // no digits at all

  while (i < numberText.size() && numberText[i] == '0') ++i;
  const std::string_view digits = numberText.substr(i);
  if (digits.size() > DigitCount) {
    return {AllDigits(digits) ? Kind::TooLarge : Kind::NotANumber, {}};
  }
  return ReadGroups<Words, Units, IsPrice>(digits);
}

template <bool IsPrice>
ReadingOutcome ReadIn(std::string_view numberText, Script script) {
  switch (script) {
    case Script::Hiragana:
      return Read<HiraganaWords, HiraganaLargeWords, IsPrice>(numberText);
    case Script::Kanji:
      return Read<KanjiWords, KanjiLargeWords, IsPrice>(numberText);
    case Script::Romaji:
      break;
  }
  // Only a cast can make a Script outside the three; it reads in romaji rather than fail.
  return Read<RomajiWords, RomajiLargeWords, IsPrice>(numberText);
}

}  // namespace

ReadingOutcome ReadLargeNumberText(std::string_view numberText, Script script) {
  return ReadIn<false>(numberText, script);
}

ReadingOutcome ReadPriceText(std::string_view numberText, Script script) { return ReadIn<true>(numberText, script); }
