// The strong seat's trading: the holdings, within 900000 shares a firm,
// that give it the best standing, looking ahead over its own market event
// before the event and over its next rival's after it. It starts from
// everything in one firm, in two halves or in money, and moves parts of its
// worth from one holding to another while that helps.

#include <algorithm>

#include "StrongPlay.h"

namespace kalvo {

namespace {

using strong::Board;
using strong::Purse;

// Holdings the seat means to have after a half-move's trading, and the money
// that stays over, all counted at the rates.
struct Holdings {
  std::array<Wide, FirmCount + 1> shares{};
  Wide cash = 0;

  friend bool operator==(const Holdings&, const Holdings&) = default;
};

class Trader {
 public:
  Trader(const TableView& view, MoveHalf half)
      : half_(half),
        board_(strong::boardOf(view)),
        worth_(strong::liquidWorth(board_, board_.me)),
        ahead_(view.movesAfterThis() - (half == MoveHalf::AfterEvent ? 1 : 0)) {}

  TradePlan plan() {
    const Holdings now = current();
    Holdings best = now;
    double bestScore = score(now);
    for (const Holdings& h : starts()) consider(h, best, bestScore);
    for (int round = 0; round < Rounds; ++round) {
      const Holdings from = best;
      for (double part : {0.5, 0.2})
        for (int source = 0; source <= FirmCount; ++source)
          for (int target = 0; target <= FirmCount; ++target) {
            if (source == target) continue;
            // Most shifts move nothing (a holding the seat has not, money
            // it has not); the round's start was weighed already.
            const Holdings h = shifted(from, source, target, part);
            if (h != from) consider(h, best, bestScore);
          }
      if (best.shares == from.shares) break;
    }
    return planFor(best);
  }

 private:
  static constexpr int Rounds = 4;

  const Purse& mine() const { return board_.purse[static_cast<std::size_t>(board_.me)]; }
  Int rate(int f) const { return board_.rates[static_cast<std::size_t>(f)]; }

  Holdings current() const {
    Holdings h;
    h.shares = mine().shares;
    h.cash = mine().rubles + Wide{RublesPerCurrency} * mine().currency;
    return h;
  }

  // Everything in money, in one firm, or half each in two firms.
  std::vector<Holdings> starts() const {
    std::vector<Holdings> starts;
    Holdings money;
    money.cash = worth_;
    starts.push_back(money);
    for (int f = 1; f <= FirmCount; ++f) starts.push_back(buying(money, f, worth_));
    for (int f = 1; f <= FirmCount; ++f)
      for (int g = f + 1; g <= FirmCount; ++g)
        starts.push_back(buying(buying(money, f, worth_ / 2), g, worth_ / 2));
    return starts;
  }

  Holdings buying(Holdings h, int f, Wide budget) const {
    const auto i = static_cast<std::size_t>(f);
    budget = std::min(budget, h.cash);
    const Wide n = std::min(budget / rate(f), Wide{MostShares} - h.shares[i]);
    if (n <= 0) return h;
    h.shares[i] += n;
    h.cash -= n * rate(f);
    return h;
  }

  // Part of the worth moved from one holding (0: the money) to another.
  Holdings shifted(Holdings h, int source, int target, double part) const {
    const Wide amount = static_cast<Wide>(static_cast<double>(worth_) * part);
    if (source != 0) {
      const auto i = static_cast<std::size_t>(source);
      const Wide n = std::min(h.shares[i], (amount + rate(source) - 1) / rate(source));
      h.shares[i] -= n;
      h.cash += n * rate(source);
      if (target != 0) h = buying(h, target, n * rate(source));
    } else if (target != 0) {
      h = buying(h, target, amount);
    }
    return h;
  }

  // Holdings already weighed as the best are not weighed again.
  void consider(const Holdings& h, Holdings& best, double& bestScore) {
    if (h == best) return;
    const double s = score(h);
    if (s > bestScore + 1e-9) {
      best = h;
      bestScore = s;
    }
  }

  // The table once the seat holds `h`: sales bring rubles, purchases take
  // rubles first and then currency, a thousand units at a time.
  Board boardWith(const Holdings& h) const {
    Board b = board_;
    Purse& p = b.purse[static_cast<std::size_t>(b.me)];
    Wide proceeds = 0, cost = 0;
    for (int f = 1; f <= FirmCount; ++f) {
      const auto i = static_cast<std::size_t>(f);
      const Wide d = h.shares[i] - p.shares[i];
      (d < 0 ? proceeds : cost) += (d < 0 ? -d : d) * rate(f);
      p.shares[i] = h.shares[i];
    }
    p.rubles += proceeds;
    if (cost <= p.rubles) {
      p.rubles -= cost;
    } else {
      const Wide blocks = (cost - p.rubles + 99999) / 100000;
      p.currency -= 1000 * blocks;
      p.rubles += 100000 * blocks - cost;
    }
    return b;
  }

  double score(const Holdings& h) const {
    const Board b = boardWith(h);
    if (half_ == MoveHalf::BeforeEvent) return strong::afterOwnEvent(b, ahead_);
    const int next = b.me % b.seats + 1;
    return strong::afterRivalsEvent(b, next, ahead_);
  }

  TradePlan planFor(const Holdings& h) const {
    TradePlan plan;
    for (int f = 1; f <= FirmCount; ++f) {
      const Wide d =
          h.shares[static_cast<std::size_t>(f)] - mine().shares[static_cast<std::size_t>(f)];
      if (d < 0) plan.sell[f] = static_cast<Int>(-d);
      if (d > 0) plan.buy[f] = static_cast<Int>(d);
    }
    return plan;
  }

  MoveHalf half_;
  Board board_;
  Wide worth_;  // everything the seat has, counted at the rates
  // Before the event, the moves after this one; after it, the next rival's
  // event is weighed on its own and the outlooks stand for the moves after
  // that. There is one: strongTrades plans nothing after the last move's
  // event.
  strong::Horizon ahead_;
};

}  // namespace

TradePlan strongTrades(const TableView& view, MoveHalf half) {
  // After the last move's event nothing changes a rate: the shares count at
  // the rates they stand at, sold or not.
  if (half == MoveHalf::AfterEvent && view.movesAfterThis() == 0) return {};
  return Trader(view, half).plan();
}

}  // namespace kalvo
