#include "MarketModel.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

namespace kalvo {

Int changedRate(const RateChange& change, Int rate) {
  switch (change.op) {
    case RateChange::Op::Add: return rate + change.sum;
    case RateChange::Op::Double: return 2 * rate;
    case RateChange::Op::Halve: return halved(rate);
  }
  return rate;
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
// otherwise each firm named in that move is one of the five others. The
// table grows as far as a question needs, under a lock: a game asks for
// the moves it has left.
constexpr Int MostMoves = 640;

class Outlooks {
 public:
  Outlooks() {
    for (int i = 0; i < OutlookSteps; ++i)
      table_[0][static_cast<std::size_t>(i)] = {static_cast<double>(rateOf(i)), 0, 0};
  }

  const OutlookRow& row(Int moves) {
    moves = std::clamp<Int>(moves, 0, MostMoves);
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<EventCase>& cases = eventCases(6);
    while (static_cast<Int>(table_.size()) <= moves) {
      const OutlookRow& last = table_.back();
      OutlookRow next{};
      for (int i = 0; i < OutlookSteps; ++i)
        next[static_cast<std::size_t>(i)] = step(cases, last, rateOf(i));
      table_.push_back(next);
    }
    return table_[static_cast<std::size_t>(moves)];
  }

 private:
  static Int rateOf(int i) { return LowestRate + 10 * i; }

  static ShareOutlook step(const std::vector<EventCase>& cases, const OutlookRow& last, Int rate) {
    double mean = 0, second = 0, penalty = 0;
    const auto add = [&](double odds, Int raw) {
      const Limited l = withinLimits(raw);
      const ShareOutlook& next = last[static_cast<std::size_t>((l.rate - LowestRate) / 10)];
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

  std::mutex mutex_;
  // A deque keeps its rows in place as it grows.
  std::deque<OutlookRow> table_ = std::deque<OutlookRow>(1);
};

Outlooks& outlooks() {
  static Outlooks all;
  return all;
}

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

const OutlookRow& outlooksAfter(Int moves) { return outlooks().row(moves); }

ShareOutlook outlookIn(const OutlookRow& row, Int rate) {
  rate = std::clamp(rate, LowestRate, HighestRate);
  const auto below = static_cast<std::size_t>((rate - LowestRate) / 10);
  const Int rest = (rate - LowestRate) % 10;
  if (rest == 0) return row[below];
  // A rate between the steps takes its place between their outlooks.
  const double part = static_cast<double>(rest) / 10;
  const ShareOutlook& a = row[below];
  const ShareOutlook& b = row[below + 1];
  return {a.mean + part * (b.mean - a.mean), a.variance + part * (b.variance - a.variance),
          a.penalty + part * (b.penalty - a.penalty)};
}

ShareOutlook outlookOf(Int rate, Int moves) { return outlookIn(outlooksAfter(moves), rate); }

}  // namespace kalvo
