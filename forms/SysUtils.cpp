// Run-time helpers shared by every toolkit backend.
#include "forms/SysUtils.h"

#include <charconv>
#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{5489u};
  return generator;
}

}  // namespace

void Randomize() {
  // The high-resolution clock's tick count differs from run to run.
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(static_cast<unsigned long long>(ticks) >> 32)};
  Generator().seed(seed);
}

int Random(int bound) {
  if (bound <= 0) throw std::invalid_argument("Random: bound must be positive");
  std::uniform_int_distribution<int> draw(0, bound - 1);
  return draw(Generator());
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
