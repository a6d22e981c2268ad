// A source of random numbers for tests: the numbers a test wants drawn, in order, each
// checked against the bound the draw asks for; once they are used up, a fixed sequence
// (the same in every run), for tests that draw many and look at what comes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <random>

#include "drill/Draws.h"

namespace GuiTest {

class TGivenDraws : public TDrawSource {
 public:
  TGivenDraws() = default;
  TGivenDraws(std::initializer_list<int> numbers) : given_(numbers) {}

  // Draws these next, after those still given.
  void Give(std::initializer_list<int> numbers) { given_.insert(given_.end(), numbers); }
  // How many of the given numbers are still to be drawn.
  size_t Left() const { return given_.size(); }

  int Next(int bound) override {
    if (given_.empty()) return std::uniform_int_distribution<int>(0, bound - 1)(sequence_);
    const int number = given_.front();
    given_.pop_front();
    if (number < 0 || number >= bound) {
      ADD_FAILURE() << "given " << number << " where the draw is below " << bound;
      return 0;
    }
    return number;
  }

 private:
  std::deque<int> given_;
  std::mt19937 sequence_{2024};
};

}  // namespace GuiTest
