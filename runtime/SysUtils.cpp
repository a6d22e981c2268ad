// Run-time helpers: the random draw and integer conversions.
#include "runtime/SysUtils.h"

#include <charconv>
#include <chrono>

std::uint32_t RandSeed = 0;

void Randomize() {
  // The high-resolution clock's tick count differs from run to run; both halves count.
  const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  RandSeed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int Random(int bound) {
  if (bound <= 0) throw std::invalid_argument("Random: bound must be positive");
  // The seed steps by a fixed odd number (every value comes round once in 2^32
  // draws); the draw is the step's value mixed until each bit of it moves every
  // bit of the result, then scaled to the bound.
  RandSeed += 0x9E3779B9u;
  std::uint32_t mixed = RandSeed;
  mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
  mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
  mixed ^= mixed >> 16;
  return static_cast<int>((static_cast<std::uint64_t>(mixed) * static_cast<std::uint32_t>(bound)) >> 32);
}

std::string IntToStr(long long value) { return std::to_string(value); }

int StrToInt(std::string_view text) {
  // from_chars takes a minus sign but not a plus sign; allow one plus, never "+-".
  std::string_view digits = text;
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos || end + 1 == text.size()) return lines;
    text.remove_prefix(end + 1);
  }
}
