// Reads a time of day, "H:MM" from 0:00 to 23:59, as its hour and its minutes with the words of reading/TimeTable.h.
#include <array>
#include <string_view>

#include "reading/NumberReading.h"
#include "reading/TimeTable.h"
#include "reading/UnitReading.h"

namespace {

using namespace reading_units;
using Kind = ReadingOutcome::Kind;

template <Script S>
constexpr std::size_t TimeBound = CountBound(Hours, S) + WordsOf(S).wordSeparator.size() + CountBound(Minutes, S);

// The hour, then the minutes unless they are 0 (7:00 is read as the hour alone).
template <Script S>
ReadingOutcome ReadTime(std::string_view hourDigits, int hour, std::string_view minuteDigits, int minute) {
  TextBuffer<TimeBound<S>> text;
  std::array<Slot, 2> slots;
  slots[0] = WriteCount<S>(text, hourDigits, hour, Hours);
  if (minute == 0) return Compose(text, slots, 1);
  text.Append(WordsOf(S).wordSeparator);
  slots[1] = WriteCount<S>(text, minuteDigits, minute, Minutes);
  return Compose(text, slots, 2);
}

}  // namespace

ReadingOutcome ReadTimeText(std::string_view text, Script script) {
  const std::string_view time = text.substr(SkipBlanks(text));
  // One or two digits of the hour, a colon, two digits of the minutes; nothing else.
  const std::size_t colon = time.size() - 3;
  if (time.size() < 4 || time.size() > 5 || time[colon] != ':') return {Kind::NotANumber, {}};
  for (std::size_t i = 0; i < time.size(); ++i) {
    if (i != colon && !IsDigit(time[i])) return {Kind::NotANumber, {}};
  }
  const std::string_view hourDigits = time.substr(0, colon);
  const std::string_view minuteDigits = time.substr(colon + 1);
  const int hour = TwoDigitValue(hourDigits);
  const int minute = TwoDigitValue(minuteDigits);
  // A time past 23:59 is no time of the day: refused as not a time, not as too large.
  if (hour > Hours.most || minute > Minutes.most) return {Kind::NotANumber, {}};

  switch (script) {
    case Script::Hiragana:
      return ReadTime<Script::Hiragana>(hourDigits, hour, minuteDigits, minute);
    case Script::Kanji:
      return ReadTime<Script::Kanji>(hourDigits, hour, minuteDigits, minute);
    case Script::Romaji:
    default:
      return ReadTime<Script::Romaji>(hourDigits, hour, minuteDigits, minute);
  }
}
