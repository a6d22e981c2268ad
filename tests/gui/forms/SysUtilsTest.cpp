// The run-time helpers: decimal text to and from integers, the random draw below a
// bound from a seed a test can fix, and its clock seeding.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "runtime/SysUtils.h"

namespace {

// The first seed from 0 on from which Random(bound) draws value; RandSeed is left moved
// on. (The generator's own test: what the drill draws is given to it, not searched.)
std::uint32_t SeedDrawing(int bound, int value) {
  // Tries 100 seeds for each possible value, so a miss is very unlikely if first draws spread
  // evenly. The largest bound used here, 100000, makes at most 10,000,000 tries, well within 32
  // bits.
  for (std::uint32_t seed = 0; seed < 100u * static_cast<std::uint32_t>(bound); ++seed) {
    RandSeed = seed;
    if (Random(bound) == value) return seed;
  }
  ADD_FAILURE() << "no seed draws " << value << " below " << bound;
  return 0;
}

TEST(StrToIntTest, ReadsDecimalIntegers) {
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("9999"), 9999);
  EXPECT_EQ(StrToInt("99999"), 99999);
  EXPECT_EQ(StrToInt("007"), 7);
  EXPECT_EQ(StrToInt("-42"), -42);
  EXPECT_EQ(StrToInt("+42"), 42);
  // Both ends of the int range must read; the lowest value's magnitude is one more than INT_MAX,
  // so it can't be read as a positive int and then negated.
  EXPECT_EQ(StrToInt("2147483647"), INT_MAX);
  EXPECT_EQ(StrToInt("-2147483648"), INT_MIN);
}

TEST(StrToIntTest, RefusesEverythingElseWithEConvertError) {
  // Blanks, lone or doubled signs and separators are refused. The last three are one past INT_MAX,
  // one below INT_MIN, and a number too long even for 64 bits.
  for (const char* text : {"", " ", "abc", "12a", "a12", "1.5", "1 ", "1,000", "+", "-", "+-1", "-+1", "--1", "++1",
                           "2147483648", "-2147483649", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToInt(text), EConvertError);
  }
}

TEST(StrToIntTest, EConvertErrorNamesTheText) {
  try {
    StrToInt("12a");
    // Reached only if StrToInt returns; an exception of another type passes the handler by and
    // fails the test too.
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_NE(std::string(error.what()).find("12a"), std::string::npos) << error.what();
  }
}

TEST(IntToStrTest, WritesPlainDecimalText) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(7), "7");
  EXPECT_EQ(IntToStr(99999), "99999");
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  // The way there and back must agree, also where the length changes, as from 9 to 10.
  for (int value : {0, 1, 9, 10, 4096, 99999, INT_MAX}) EXPECT_EQ(StrToInt(IntToStr(value)), value);
}

TEST(RandomTest, DrawsEveryValueBelowTheBoundAndNoneOutside) {
  // A fixed seed gives the same counts on each run, so the limits below can't fail now and then by
  // chance.
  RandSeed = 1;
  constexpr int kBound = 10, kDraws = 20000;
  std::array<int, kBound> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = Random(kBound);
    // These must stop the test, since the value is the index into counts on the next step.
    ASSERT_GE(value, 0);
    ASSERT_LT(value, kBound);
    ++counts[static_cast<size_t>(value)];
  }
  // Each value expects 2000 draws; a fair draw strays far less than 20 % from that.
  for (int value = 0; value < kBound; ++value) {
    // The standard deviation is about 42 (the root of 20000 x 0.1 x 0.9), so the 400 allowed
    // either way is over nine of them.
    EXPECT_GT(counts[static_cast<size_t>(value)], 1600) << "value " << value;
    EXPECT_LT(counts[static_cast<size_t>(value)], 2400) << "value " << value;
  }
}

TEST(RandomTest, ABoundOfOneAlwaysDrawsZero) {
  RandSeed = 7;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(1), 0);
}

TEST(RandomTest, EachBoundIsReachedAtBothEndsAndNeverPassed) {
  for (const int bound : {2, 10, 100, 10000, 100000}) {
    SCOPED_TRACE(bound);
    for (const int end : {0, bound - 1}) {
      // The search has already moved RandSeed past the draw, so the seed found is set again to
      // repeat it.
      RandSeed = SeedDrawing(bound, end);
      EXPECT_EQ(Random(bound), end);
    }
    RandSeed = 12345;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
      const int value = Random(bound);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, bound);
      highest = std::max(highest, value);
    }
    // The highest draw must lie in about the top tenth: at least 8 for bound 10, 89999 for bound
    // 100000. For bound 2 the division gives 0, so 1 itself must come up.
    EXPECT_GE(highest, bound - 1 - bound / 10) << "1000 draws stay low";
  }
}

TEST(RandomTest, ASeedGivesTheSameDrawsEachTimeAndAnotherSeedOthers) {
  const auto draws = [](std::uint32_t seed) {
    RandSeed = seed;
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(Random(1000000));
    return values;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
  RandSeed = 42;
  Random(10);
  EXPECT_NE(RandSeed, 42u) << "a draw moves the seed on";
}

TEST(RandomTest, ABoundBelowOneIsRefusedAndDrawsNothing) {
  RandSeed = 99;
  EXPECT_THROW(Random(0), std::invalid_argument);
  EXPECT_THROW(Random(-5), std::invalid_argument);
  // The seed is unchanged, so a refused bound doesn't disturb the sequence of later draws.
  EXPECT_EQ(RandSeed, 99u);
}

TEST(RandomTest, EachRandomizeStartsAnotherSequence) {
  const auto draw = [] {
    Randomize();
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(Random(1000000));
    return values;
  };
  // The two calls follow each other almost at once, so Randomize must give a new seed even when
  // hardly any time has passed.
  EXPECT_NE(draw(), draw());
}

}  // namespace
