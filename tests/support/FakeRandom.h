#pragma once
// Random draws chosen by the test, in order.

#include <deque>
#include <vector>

#include "Random.h"

namespace kalvo::test {

class FakeRandom : public Random {
 public:
  // Queues the next draws; each must lie in 0..n-1 of the draw that takes it.
  void queue(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
  int draw(int n) override;
  void randomize() override { ++reseeds_; }

  int reseeds() const { return reseeds_; }
  // The n of every draw taken, in order.
  const std::vector<int>& ranges() const { return ranges_; }
  bool exhausted() const { return draws_.empty(); }

 private:
  std::deque<int> draws_;
  int reseeds_ = 0;
  std::vector<int> ranges_;
};

}  // namespace kalvo::test
