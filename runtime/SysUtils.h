// Run-time helpers: the random draw, conversions between integers and decimal text, a
// text's lines.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The state of the random draw. Each Random call draws from it and moves it on, so
// the same seed gives the same draws: a test sets it to fix what is drawn.
extern std::uint32_t RandSeed;
// Seeds the random draw from the clock (sets RandSeed), so each run draws a
// different sequence.
void Randomize();
// Draws a whole number from 0 to bound - 1, each equally likely, from RandSeed and
// moves RandSeed on. bound must be positive (std::invalid_argument otherwise,
// RandSeed untouched).
int Random(int bound);

// Decimal text of a value: a minus sign for negatives, no leading zeros.
std::string IntToStr(long long value);

// Raised by StrToInt for text that is not a decimal integer.
class EConvertError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Value of decimal text (an optional sign then digits, nothing else, within int).
int StrToInt(std::string_view text);

// The lines of a text split at '\n' (one at its end starts no other line); an empty
// text is one empty line.
std::vector<std::string_view> TextLines(std::string_view text);
