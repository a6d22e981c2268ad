// Turns the text of a whole number from 0 to 99999 into its Japanese reading in romaji; knows nothing of windows or
// I/O.
//
// ReadNumberText() turns the text that stands in the number field into its reading
// ("12345" reads "ichi-man ni-sen san-byaku yon-juu go") or into one of two refusals.
//
// Accepted text, matched against the whole of `numberText`:
//
//   - any number of leading blanks (' ', code 32; no other white space),
//   - then at most one plus sign,
//   - then one or more decimal digits, up to the end of the text.
//
// Leading zeros never change a reading: "0012" reads "juu ni" and "00000" reads "zero".
// Leading blanks and a plus sign are allowed but add nothing to the reading.
//
// Outcomes:
//
//   Reading     the text holds a value from 0 to 99999; `text` is its reading: lower-case
//               words of ASCII letters and hyphens, joined by single blanks, with no blank
//               at either end. The value 0 reads "zero".
//   TooLarge    the text is well formed but its value is above 99999, however many digits
//               it has ("100000", "2147483648", "99999999999999999999"). `text` is empty.
//   NotANumber  anything else: empty text, blanks only, a trailing blank, any character
//               other than those above (letters, a minus sign, a second sign, tabs,
//               hexadecimal forms such as "$1F", "0x1F" or "x1F"). `text` is empty.
//               Negative numbers are refused this way: the drill reads non-negative values.
//
// The function is pure: no state, no side effects, safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

struct ReadingOutcome {
  enum class Kind { Reading, NotANumber, TooLarge };
  Kind kind;
  std::string text;  // the reading when kind is Reading; empty for both refusals
};

ReadingOutcome ReadNumberText(std::string_view numberText);
