// Fixing the random draw for a test: the seed that draws a chosen value.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/SysUtils.h"

namespace GuiTest {

// The first seed from 0 on from which Random(bound) draws value; RandSeed is left
// moved on. A draw at the very end of a range is then a fact of that seed, not luck.
inline std::uint32_t SeedDrawing(int bound, int value) {
  for (std::uint32_t seed = 0; seed < 100u * static_cast<std::uint32_t>(bound); ++seed) {
    RandSeed = seed;
    if (Random(bound) == value) return seed;
  }
  ADD_FAILURE() << "no seed draws " << value << " below " << bound;
  return 0;
}

}  // namespace GuiTest
