#pragma once
// The game's one random generator. Every draw goes through it, so a test can
// choose what the market, the news or the firm draw bring.

namespace kalvo {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number drawn uniformly from 0 to n - 1 (n >= 1).
  virtual int draw(int n) = 0;
  // Reseeds the generator from the clock.
  virtual void randomize() = 0;
};

}  // namespace kalvo
