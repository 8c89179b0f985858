#pragma once
// A repeatable generator for whole-game runs: the same seed plays the same
// game. Reseeding "from the clock" leaves the sequence alone, so that the
// game stays repeatable.

#include <random>

#include "Random.h"

namespace kalvo::test {

class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  int draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  void randomize() override {}

 private:
  std::mt19937 engine_;
};

}  // namespace kalvo::test
