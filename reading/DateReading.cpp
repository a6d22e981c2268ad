// Reads a date of the year, "M/D", as its month and its day with the words of reading/DateTable.h.
#include <array>
#include <string_view>

#include "reading/DateTable.h"
#include "reading/NumberReading.h"
#include "reading/UnitReading.h"

namespace {

using namespace reading_units;
using Kind = ReadingOutcome::Kind;

// The days of each month in a year that has 29 February.
constexpr std::array<int, 12> DaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

template <Script S>
constexpr std::size_t DateBound = CountBound(Months, S) + WordsOf(S).wordSeparator.size() + CountBound(Days, S);

template <Script S>
ReadingOutcome ReadDate(std::string_view monthDigits, int month, std::string_view dayDigits, int day) {
  TextBuffer<DateBound<S>> text;
  std::array<Slot, 2> slots;
  slots[0] = WriteCount<S>(text, monthDigits, month, Months);
  text.Append(WordsOf(S).wordSeparator);
  slots[1] = WriteCount<S>(text, dayDigits, day, Days);
  return Compose(text, slots, 2);
}

}  // namespace

ReadingOutcome ReadDateText(std::string_view text, Script script) {
  const std::string_view date = text.substr(SkipBlanks(text));
  // One or two digits of the month, a slash, one or two digits of the day; nothing else.
  const std::size_t slash = date.find('/');
  if (slash != 1 && slash != 2) return {Kind::NotANumber, {}};
  const std::size_t dayLength = date.size() - slash - 1;
  if (dayLength != 1 && dayLength != 2) return {Kind::NotANumber, {}};
  for (std::size_t i = 0; i < date.size(); ++i) {
    if (i != slash && !IsDigit(date[i])) return {Kind::NotANumber, {}};
  }
  const std::string_view monthDigits = date.substr(0, slash);
  const std::string_view dayDigits = date.substr(slash + 1);
  const int month = TwoDigitValue(monthDigits);
  const int day = TwoDigitValue(dayDigits);
  // A day that is in no month of the year (0/1, 13/1, 2/30, 4/31) is not a date.
  if (month < 1 || month > Months.most || day < 1 || day > DaysInMonth[static_cast<std::size_t>(month - 1)]) {
    return {Kind::NotANumber, {}};
  }

  switch (script) {
    case Script::Hiragana:
      return ReadDate<Script::Hiragana>(monthDigits, month, dayDigits, day);
    case Script::Kanji:
      return ReadDate<Script::Kanji>(monthDigits, month, dayDigits, day);
    case Script::Romaji:
    default:
      return ReadDate<Script::Romaji>(monthDigits, month, dayDigits, day);
  }
}
