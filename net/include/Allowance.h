#pragma once
// How much a peer may send: a budget that refills at a steady rate up to a
// burst (a token bucket). The caller tells the time, in milliseconds of a
// steady clock, so that a test can let any time pass.

#include <algorithm>
#include <cstdint>

namespace kalvo::net {

class Allowance {
 public:
  Allowance(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), left_(burst) {}

  // Takes `amount` at `nowMs` when the budget holds it; a refusal takes
  // nothing.
  bool take(double amount, std::int64_t nowMs) {
    if (started_ && nowMs > lastMs_)
      left_ = std::min(burst_, left_ + perSecond_ * double(nowMs - lastMs_) / 1000);
    if (!started_ || nowMs > lastMs_) lastMs_ = nowMs;
    started_ = true;
    if (left_ < amount) return false;
    left_ -= amount;
    return true;
  }
  double left() const { return left_; }

 private:
  double perSecond_, burst_, left_;
  std::int64_t lastMs_ = 0;
  bool started_ = false;
};

}  // namespace kalvo::net
