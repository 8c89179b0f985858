// The budget of what a peer may send: a burst at once, then a steady rate,
// never more than the burst however long the peer was quiet.

#include <gtest/gtest.h>

#include "Allowance.h"

namespace kalvo::net {
namespace {

TEST(Allowance, ABurstAtOnceThenASteadyRate) {
  struct Step {
    std::int64_t ms;
    double amount;
    bool taken;
  };
  // Ten a second, twenty at once.
  const Step steps[] = {
      {0, 20, true},       // the whole burst
      {0, 1, false},       // nothing left
      {50, 1, false},      // half of one has come back
      {100, 1, true},      // one a tenth of a second
      {100, 0.5, false},   // a refusal takes nothing...
      {200, 1, true},      // ...so the next one is there in time
      {60000, 21, false},  // a long quiet gives the burst back, no more
      {60000, 20, true},   // all of it
      {59000, 1, false},   // a clock that goes back gives nothing
      {60100, 1, true},    // and comes back from where it was
  };
  Allowance budget(10, 20);
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.ms << " ms, " << s.amount);
    EXPECT_EQ(budget.take(s.amount, s.ms), s.taken);
  }
}

}  // namespace
}  // namespace kalvo::net
