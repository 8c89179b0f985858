#include "RateLimits.h"

namespace kalvo {

Int halved(Int rate) {
  Wide half = rate / 2;
  if (rate % 2 != 0 && half % 2 != 0) half += rate > 0 ? 1 : -1;  // a half goes to even
  if (half % 10 > 0) half += 5;
  return static_cast<Int>(half);
}

// Between changes a rate stands within the limits (a loaded game's too), and
// one change takes it at most to twice 310 or 60 below 10: no sum below
// leaves Int.
Limited withinLimits(Int rate) {
  if (rate > HighestRate) {
    const Int tens = rate - HighestRate;
    Int dividend = tens / 10;
    const Int rest = tens % 10;
    if (rest > 5 || (rest == 5 && dividend % 2 != 0)) ++dividend;  // halves to even
    return {HighestRate, dividend, 0};
  }
  if (rate < LowestRate) return {LowestRate, 0, rate < 0 ? -rate : rate};
  return {rate, 0, 0};
}

}  // namespace kalvo
