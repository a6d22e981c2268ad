// Where the drill's random numbers come from. The session is given its source when it is
// built: the program the clock-seeded draw of runtime/, a test the numbers it wants drawn.
#pragma once

#include "runtime/SysUtils.h"

class TDrawSource {
 public:
  virtual ~TDrawSource() = default;
  // A whole number from 0 to bound - 1; bound is positive.
  virtual int Next(int bound) = 0;
};

// The program's source: runtime/'s Random, seeded from the clock when it is made.
class TClockDraws : public TDrawSource {
 public:
  TClockDraws() { Randomize(); }
  int Next(int bound) override { return Random(bound); }
};
