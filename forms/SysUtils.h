// Run-time helpers: the random draw and conversions between integers and decimal text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Seeds the random draw from the clock, so each run draws a different sequence.
void Randomize();
// Draws a whole number from 0 to bound - 1, each equally likely. bound must be positive.
int Random(int bound);

// Decimal text of a value: a minus sign for negatives, no leading zeros.
std::string IntToStr(long long value);

// Raised by StrToInt for text that is not a decimal integer.
class EConvertError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Value of decimal text (an optional sign then digits, nothing else, within int).
int StrToInt(std::string_view text);
