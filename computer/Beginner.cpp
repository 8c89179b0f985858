// The beginner's level, for children and first games: it buys what is
// doing well and drops what is doing badly, and when it names firms it
// thinks only of its own shares. Every move is legal and looks sensible;
// it is the opposite of buying cheap and selling dear.

#include <algorithm>

#include "ComputerLevels.h"

namespace kalvo {

namespace {

constexpr Int FailingRate = 50;  // a firm this low looks lost to a beginner

bool rises(const RateChange& change) {
  return change.op == RateChange::Op::Double ||
         (change.op == RateChange::Op::Add && change.sum > 0);
}

}  // namespace

TradePlan beginnerTrades(const TableView& view, MoveHalf) {
  const SeatView& mine = view.seat[view.me];
  TradePlan plan;
  // Its money as a purchase counts it: the currency at 100 rubles a unit.
  Wide money = mine.rubles + Wide{RublesPerCurrency} * mine.currency;
  for (int f = 1; f <= FirmCount; ++f)
    if (view.rates[f] <= FailingRate && mine.shares[f] > 0) {
      plan.sell[f] = mine.shares[f];
      money += Wide{mine.shares[f]} * view.rates[f];
    }
  // Half of the money on the firm at the highest rate, the first of equals.
  int best = 0;
  for (int f = 1; f <= FirmCount; ++f)
    if (view.rates[f] > FailingRate && (best == 0 || view.rates[f] > view.rates[best])) best = f;
  if (best == 0 || money <= 0) return plan;
  const Wide count = std::min(money / 2 / view.rates[best], Wide{MostShares} - mine.shares[best]);
  if (count > 0) plan.buy[best] = static_cast<Int>(count);
  return plan;
}

// A rise for the firm it holds most of, a fall for the one it holds least
// of, the first of equals; what the others hold it does not look at.
std::vector<int> beginnerNames(const TableView& view, const NamingTask& task) {
  const SeatView& mine = view.seat[view.me];
  std::vector<int> excluded = task.excluded;
  std::vector<int> names;
  for (const RateChange& change : task.changes) {
    const int sign = rises(change) ? 1 : -1;
    int pick = 0;
    for (int f = 1; f <= FirmCount; ++f) {
      if (std::find(excluded.begin(), excluded.end(), f) != excluded.end()) continue;
      if (pick == 0 || sign * (mine.shares[f] - mine.shares[pick]) > 0) pick = f;
    }
    names.push_back(pick);
    excluded.push_back(pick);
  }
  return names;
}

}  // namespace kalvo
