#pragma once
// The game's random generator for the player: a Mersenne twister seeded
// from the clock.

#include <random>

#include "Random.h"

namespace kalvo {

class ClockRandom : public Random {
 public:
  ClockRandom();
  int draw(int n) override;
  void randomize() override;

 private:
  std::mt19937 engine_;
};

}  // namespace kalvo
