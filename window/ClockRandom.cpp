/*
 * Draws uniform integers in 0..n-1 from a Mersenne twister, reseeded from the high-resolution
 * clock at construction and on each randomize(); an n of 1 or less gives 0.
 */
#include "ClockRandom.h"

#include <chrono>

namespace kalvo {

ClockRandom::ClockRandom() { randomize(); }

int ClockRandom::draw(int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void ClockRandom::randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::mt19937::result_type>(ticks));
}

}  // namespace kalvo
