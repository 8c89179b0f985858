/*
 * Hands out the draws the test queued, in order. Each requested range is recorded first, so
 * ranges() also lists a draw that then throws because the queue is empty or the value lies out of
 * range.
 */
#include "FakeRandom.h"

#include <stdexcept>
#include <string>

namespace kalvo::test {

int FakeRandom::draw(int n) {
  ranges_.push_back(n);
  if (draws_.empty()) throw std::logic_error("the test queued no draw for Random(" + std::to_string(n) + ")");
  const int value = draws_.front();
  draws_.pop_front();
  if (value < 0 || value >= n)
    throw std::logic_error("queued draw " + std::to_string(value) + " outside 0.." + std::to_string(n - 1));
  return value;
}

}  // namespace kalvo::test
