#include "MarketModel.h"

#include <array>
#include <cstdlib>

namespace kalvo {

Int halvedRate(Int rate) {
  Wide half = rate / 2;
  if (rate % 2 != 0 && half % 2 != 0) half += rate > 0 ? 1 : -1;  // a half goes to even
  if (half % 10 > 0) half += 5;
  return static_cast<Int>(half);
}

Int changedRate(const RateChange& change, Int rate) {
  switch (change.op) {
    case RateChange::Op::Add: return rate + change.sum;
    case RateChange::Op::Double: return 2 * rate;
    case RateChange::Op::Halve: return halvedRate(rate);
  }
  return rate;
}

Limited withinLimits(Int rate) {
  if (rate > HighestRate) {
    const Int tens = rate - HighestRate;
    Int dividend = tens / 10;
    const Int rest = tens % 10;
    if (rest > 5 || (rest == 5 && dividend % 2 != 0)) ++dividend;  // halves to even
    return {HighestRate, dividend, 0};
  }
  if (rate < LowestRate) return {LowestRate, 0, std::abs(rate)};
  return {rate, 0, 0};
}

namespace {

std::vector<Int> amountPoints(int amounts) {
  // The drawn amounts 10..60 split into `amounts` equal parts, each stood
  // for by its middle.
  std::vector<Int> points;
  const int per = 6 / amounts;
  for (int part = 0; part < amounts; ++part) {
    Int sum = 0;
    for (int i = 0; i < per; ++i) sum += 10 * (part * per + i + 1);
    points.push_back(sum / per);
  }
  return points;
}

std::vector<EventCase> casesWith(int amounts) {
  using Op = RateChange::Op;
  const auto add = [](Int sum) { return RateChange{Op::Add, sum}; };
  std::vector<EventCase> cases = {
      {1.0 / 6, add(100), {add(-30), add(-20), add(-10)}},
      {1.0 / 12, {Op::Double}, {{Op::Halve}}},
      {1.0 / 12, {Op::Halve}, {{Op::Double}}},
  };
  const std::vector<Int> points = amountPoints(amounts);
  const double each = (4.0 / 6) / 2 / static_cast<double>(points.size() * points.size());
  for (Int first : points)
    for (Int second : points) {
      cases.push_back({each, add(first), {add(-second)}});
      cases.push_back({each, add(-first), {add(second)}});
    }
  return cases;
}

// The outlook of every rate 10, 20, ... 310 for 0 to MostMoves moves, one
// move after another: a firm is the event firm in one move of six, and
// otherwise each firm named in that move is one of the five others.
constexpr int RateSteps = 31;
constexpr Int MostMoves = 640;

class Outlooks {
 public:
  Outlooks() {
    table_.resize(static_cast<std::size_t>(MostMoves + 1) * RateSteps);
    for (int i = 0; i < RateSteps; ++i) at(0, i) = {static_cast<double>(rateOf(i)), 0, 0};
    const std::vector<EventCase>& cases = eventCases(6);
    for (Int k = 1; k <= MostMoves; ++k)
      for (int i = 0; i < RateSteps; ++i) at(k, i) = step(cases, k, rateOf(i));
  }

  ShareOutlook of(Int rate, Int moves) const {
    moves = std::clamp<Int>(moves, 0, MostMoves);
    rate = std::clamp(rate, LowestRate, HighestRate);
    // A rate between the steps takes its place between their outlooks.
    const int below = static_cast<int>((rate - LowestRate) / 10);
    const double part = static_cast<double>((rate - LowestRate) % 10) / 10;
    const ShareOutlook& a = at(moves, below);
    if (part == 0) return a;
    const ShareOutlook& b = at(moves, below + 1);
    return {a.mean + part * (b.mean - a.mean), a.variance + part * (b.variance - a.variance),
            a.penalty + part * (b.penalty - a.penalty)};
  }

 private:
  static Int rateOf(int i) { return LowestRate + 10 * i; }

  ShareOutlook step(const std::vector<EventCase>& cases, Int k, Int rate) const {
    double mean = 0, second = 0, penalty = 0;
    const auto add = [&](double odds, Int raw) {
      const Limited l = withinLimits(raw);
      const ShareOutlook& next = at(k - 1, static_cast<int>((l.rate - LowestRate) / 10));
      const double d = l.dividend;
      const double nextSecond = next.variance + next.mean * next.mean;
      mean += odds * (d + next.mean);
      second += odds * (d * d + 2 * d * next.mean + nextSecond);
      penalty += odds * (l.penalty + next.penalty);
    };
    for (const EventCase& c : cases) {
      add(c.odds / 6, changedRate(c.eventFirm, rate));
      const double named = static_cast<double>(c.named.size()) / 5;
      for (const RateChange& change : c.named) add(c.odds * 5 / 6 / 5, changedRate(change, rate));
      add(c.odds * 5 / 6 * (1 - named), rate);
    }
    return {mean, std::max(0.0, second - mean * mean), penalty};
  }

  ShareOutlook& at(Int k, int i) { return table_[static_cast<std::size_t>(k) * RateSteps + static_cast<std::size_t>(i)]; }
  const ShareOutlook& at(Int k, int i) const {
    return table_[static_cast<std::size_t>(k) * RateSteps + static_cast<std::size_t>(i)];
  }

  std::vector<ShareOutlook> table_;
};

}  // namespace

const std::vector<EventCase>& eventCases(int amounts) {
  static const std::array<std::vector<EventCase>, 4> byAmounts = {
      casesWith(1), casesWith(2), casesWith(3), casesWith(6)};
  switch (amounts) {
    case 1: return byAmounts[0];
    case 2: return byAmounts[1];
    case 3: return byAmounts[2];
    default: return byAmounts[3];
  }
}

ShareOutlook outlookOf(Int rate, Int moves) {
  static const Outlooks outlooks;
  return outlooks.of(rate, moves);
}

}  // namespace kalvo
