// What each topic of the drill asks and how its numbers stand in the number field: the
// list's maxima, the draw, the field's text of a number and back, and the limit. The
// readings themselves are the number reading's business (ReadNumberText with a Topic).
//
// Topic::Number is the drill's own: the list's entries 9 to 99999, a uniform draw, the
// digits alone in the field. Large numbers and prices stand in the field in groups of four
// digits, the way Japanese counts them, joined by commas ("2,3500,0000"), a price
// followed by 円 ("1980円", "1,2800円"); the user may type the commas too. Times ("7:45")
// and dates ("4/1") stand as the reading reads them, the user typing ':' or '/'; a count
// stands with its counter ("3本"), which the draw chooses: the user types the count alone.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reading/NumberReading.h"

// One entry of the list of maxima: its text and the largest number a draw may give; for
// times the step of the minutes drawn, for dates the last day of a month drawn.
struct TMaximum {
  std::string_view Caption;
  long long Value;
};

// The list's entries for the topic, and the one selected when the topic is first chosen.
std::span<const TMaximum> MaximaOf(Topic topic);
int DefaultMaximumOf(Topic topic);

// A number of the topic up to `maximum`, drawn through Random:
//   Number       each of 0 to maximum equally likely;
//   LargeNumber  one to four significant digits, the highest at a power of ten from 10^4
//                up to the maximum's (2,350,000; 4800000000), never above the maximum;
//   Price        as shops mark them: two or three significant digits ending in 0, 5, 8
//                or 9 at a power of ten from 10^2 (298, 1980, 12800, 35000000), or a
//                single leading digit, never above the maximum.
long long DrawNumber(Topic topic, long long maximum);

// What the draw asks in the topic, as the reading reads it ("4096", "7:45", "4/1", "3本"):
// the numbers above; any minute of the day that is a multiple of the step; any day of the
// year up to the day given (29 February too); a count of one of the counters, most often
// 1 to 10 where the sound changes are, else up to the maximum (つ counts up to 10).
std::string DrawText(Topic topic, long long maximum);

// The number as the field shows it (see above), from its value or its reading's text.
std::string FieldTextOf(Topic topic, long long value);
std::string FieldTextOf(Topic topic, std::string_view text);

// The text to read of what the field holds: in the topics that group digits, the commas
// between digits and a price's closing 円 taken away; a count typed alone given the
// counter shown; anything else is left as it is, for the reading to refuse. Number's field
// text is read as it stands.
std::string ReadableText(Topic topic, std::string_view fieldText, std::string_view counter = {});

// The text with full-width digits (U+FF10 to U+FF19, what a Japanese input method types)
// and the full-width comma, colon and slash made their ASCII selves; the rest as it is.
std::string HalfWidth(std::string_view text);

// The counter of a count's text ("本" of "3本"), empty for any other text.
std::string_view CounterOf(std::string_view countText);

// Whether the field takes the typed character beside digits and backspace: the comma
// where the field shows groups, ':' in a time, '/' in a date.
bool TakesCharacter(Topic topic, char key);

// Where a reading may be broken onto a second line: after a group's unit (万, 億, 兆;
// "-man", "-oku", "-chou" in romaji), never after the last word nor before a price's 円
// alone; in the order they stand. The first line ends at
// FirstEnd, the second starts at SecondStart (a romaji blank between them is dropped).
struct TLineBreak {
  size_t FirstEnd;
  size_t SecondStart;
};
std::vector<TLineBreak> GroupBreaksOf(std::string_view reading, Script script);

// The message box's text for a number above what the topic reads.
std::string_view TooLargeMessageOf(Topic topic);
