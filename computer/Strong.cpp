// The strong level. It weighs a table by what every seat can expect to own
// at the end, from each share's outlook over the moves that remain: its
// lead over the richest rival, and in the last rounds its chance to end
// richer than each rival, so that a seat behind then takes chances and a
// seat ahead keeps what it has. It names the firms that serve it best, and
// trades into the holdings that do, looking ahead at its own market event
// before the event and at the next rival's after it, the rival naming as the
// game's rule names.

#include <algorithm>
#include <cmath>

#include "ComputerLevels.h"
#include "StrongPlay.h"

namespace kalvo {

namespace strong {

Board boardOf(const TableView& view) {
  Board board;
  board.seats = view.seats;
  board.me = view.me;
  for (int f = 1; f <= FirmCount; ++f) board.rates[static_cast<std::size_t>(f)] = view.rates[f];
  for (int q = 1; q <= view.seats; ++q) {
    Purse& purse = board.purse[static_cast<std::size_t>(q)];
    for (int f = 1; f <= FirmCount; ++f) purse.shares[static_cast<std::size_t>(f)] = view.seat[q].shares[f];
    purse.rubles = view.seat[q].rubles;
    purse.currency = view.seat[q].currency;
  }
  return board;
}

void moveRate(Board& board, int firm, Int raw) {
  const Limited limited = withinLimits(raw);
  const auto f = static_cast<std::size_t>(firm);
  for (int q = 1; q <= board.seats; ++q) {
    Purse& purse = board.purse[static_cast<std::size_t>(q)];
    const Wide held = purse.shares[f];
    if (limited.dividend > 0) purse.rubles += held * limited.dividend;
    if (limited.penalty > 0) {
      const Wide loss = held * limited.penalty;
      purse.rubles = loss > purse.rubles ? 0 : purse.rubles - loss;
    }
  }
  board.rates[f] = limited.rate;
}

Wide liquidWorth(const Board& board, int seat) {
  const Purse& purse = board.purse[static_cast<std::size_t>(seat)];
  Wide worth = purse.rubles + Wide{RublesPerCurrency} * purse.currency;
  for (int f = 1; f <= FirmCount; ++f)
    worth += purse.shares[static_cast<std::size_t>(f)] * board.rates[static_cast<std::size_t>(f)];
  return worth;
}

namespace {

// log P(Z < z) for a standard normal Z, also far out in the lower tail.
double logChance(double z) {
  if (z > -30) return std::log(0.5 * std::erfc(-z / std::sqrt(2.0)));
  return -0.5 * z * z - std::log(-z) - 0.5 * std::log(2 * 3.14159265358979);
}

}  // namespace

namespace {

// The fortunes' means when `moves` moves remain, seat 1 first; a penalty
// takes rubles only, and no more than there are.
std::array<double, MaxPlayers + 1> meansOf(const Board& board, const std::array<ShareOutlook, FirmCount + 1>& outlook) {
  std::array<double, MaxPlayers + 1> mean{};
  for (int q = 1; q <= board.seats; ++q) {
    const Purse& purse = board.purse[static_cast<std::size_t>(q)];
    double held = 0, penalties = 0;
    for (int f = 1; f <= FirmCount; ++f) {
      const auto s = static_cast<double>(purse.shares[static_cast<std::size_t>(f)]);
      held += s * outlook[static_cast<std::size_t>(f)].mean;
      penalties += s * outlook[static_cast<std::size_t>(f)].penalty;
    }
    const auto rubles = static_cast<double>(purse.rubles);
    mean[static_cast<std::size_t>(q)] = rubles + static_cast<double>(RublesPerCurrency * purse.currency) +
                                        held - std::min(std::max(rubles, 0.0), penalties);
  }
  return mean;
}

// The log of the chance to end richer than each rival, the spread of each
// difference from the shares the two hold differently.
double chanceAgainstEach(const Board& board, const std::array<double, MaxPlayers + 1>& mean,
                         const std::array<ShareOutlook, FirmCount + 1>& outlook, Int moves) {
  const Purse& mine = board.purse[static_cast<std::size_t>(board.me)];
  // The news and everything the outlooks leave out still move a fortune.
  const double unknown = 100.0 * (moves + 1);
  double total = 0;
  for (int q = 1; q <= board.seats; ++q) {
    if (q == board.me) continue;
    const Purse& rival = board.purse[static_cast<std::size_t>(q)];
    double spread = unknown;
    for (int f = 1; f <= FirmCount; ++f) {
      const auto d = static_cast<double>(mine.shares[static_cast<std::size_t>(f)] -
                                         rival.shares[static_cast<std::size_t>(f)]);
      spread += d * d * outlook[static_cast<std::size_t>(f)].variance;
    }
    total += logChance((mean[static_cast<std::size_t>(board.me)] - mean[static_cast<std::size_t>(q)]) /
                       std::sqrt(spread));
  }
  return total;
}

// In the last rounds the seat plays for the chance to finish first, taking
// chances when behind and none when ahead; before them for the lead it
// expects over the richest rival, which the tournaments show the stronger.
constexpr Int LastRounds = 2;

}  // namespace

double standing(const Board& board, Int moves) {
  const OutlookRow& row = outlooksAfter(moves);
  std::array<ShareOutlook, FirmCount + 1> outlook{};
  for (int f = 1; f <= FirmCount; ++f)
    outlook[static_cast<std::size_t>(f)] = outlookIn(row, board.rates[static_cast<std::size_t>(f)]);
  const std::array<double, MaxPlayers + 1> mean = meansOf(board, outlook);
  if (moves <= LastRounds * board.seats) return chanceAgainstEach(board, mean, outlook, moves);
  double richest = 0;
  for (int q = 1; q <= board.seats; ++q)
    if (q != board.me) richest = std::max(richest, mean[static_cast<std::size_t>(q)]);
  return mean[static_cast<std::size_t>(board.me)] - richest;
}

}  // namespace strong

namespace {

using strong::Board;
using strong::moveRate;
using strong::Purse;
using strong::standing;

// A set of firms, one bit each.
using Firms = unsigned;
constexpr Firms bit(int f) { return 1u << f; }

Firms firmsOf(const std::vector<int>& list) {
  Firms set = 0;
  for (int f : list)
    if (f >= 1 && f <= FirmCount) set |= bit(f);
  return set;
}

Board changed(const Board& board, int firm, const RateChange& change) {
  Board after = board;
  moveRate(after, firm, changedRate(change, board.rates[static_cast<std::size_t>(firm)]));
  return after;
}

// --- Naming ---------------------------------------------------------------

struct Names {
  std::vector<int> firms;
  double score = 0;
};

// Every way to name the firms, each firm once: the best for the seat.
void searchNames(const Board& board, const std::vector<RateChange>& changes, std::size_t i, Firms excluded,
                 std::vector<int>& named, Int moves, Names& best) {
  if (i == changes.size()) {
    const double score = standing(board, moves);
    if (best.firms.empty() || score > best.score) best = {named, score};
    return;
  }
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    named.push_back(f);
    searchNames(changed(board, f, changes[i]), changes, i + 1, excluded | bit(f), named, moves, best);
    named.pop_back();
  }
}

Names bestNames(const Board& board, const std::vector<RateChange>& changes, Firms excluded, Int moves) {
  Names best;
  std::vector<int> named;
  searchNames(board, changes, 0, excluded, named, moves, best);
  return best;
}

// One name after another, each the best on its own: quick enough to look
// ahead with.
double greedyNames(Board board, const std::vector<RateChange>& changes, Firms excluded, Int moves) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    int bestFirm = 0;
    double bestScore = 0;
    for (int f = 1; f <= FirmCount; ++f) {
      if (excluded & bit(f)) continue;
      const double score = standing(changed(board, f, changes[i]), moves);
      if (bestFirm == 0 || score > bestScore) {
        bestFirm = f;
        bestScore = score;
      }
    }
    board = changed(board, bestFirm, changes[i]);
    excluded |= bit(bestFirm);
  }
  return standing(board, moves);
}

// What one share of a candidate gains by the change, as the game's rule
// weighs it: the rule names the firm on which it fares best against the
// others on average, and draws one when all are alike.
Wide ruleGain(const RateChange& change, Int rate) {
  switch (change.op) {
    case RateChange::Op::Double: return rate;
    case RateChange::Op::Halve: return -(rate / 2);
    case RateChange::Op::Add: break;
  }
  return change.sum;
}

double namedByRule(const Board& board, int mover, const std::vector<RateChange>& changes, std::size_t i,
                   Firms excluded, Int moves) {
  if (i == changes.size()) return standing(board, moves);
  int top = 0;
  Wide topScore = 0, lowScore = 0;
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    const Wide gain = ruleGain(changes[i], board.rates[static_cast<std::size_t>(f)]);
    Wide score = 0;
    for (int q = 1; q <= board.seats; ++q) {
      const Wide g = board.purse[static_cast<std::size_t>(q)].shares[static_cast<std::size_t>(f)] * gain;
      score += q == mover ? g * (board.seats - 1) : -g;
    }
    if (top == 0) lowScore = score;
    if (top == 0 || score > topScore) {
      top = f;
      topScore = score;
    }
    lowScore = std::min(lowScore, score);
  }
  if (topScore != lowScore)
    return namedByRule(changed(board, top, changes[i]), mover, changes, i + 1, excluded | bit(top), moves);
  // All alike: the rule draws a firm, each as likely.
  double total = 0;
  int counted = 0;
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    total += namedByRule(changed(board, f, changes[i]), mover, changes, i + 1, excluded | bit(f), moves);
    ++counted;
  }
  return total / counted;
}

// The seat's standing once `mover` has had his market event, naming as the
// rule names.
double afterRivalsEvent(const Board& board, int mover, Int moves) {
  double total = 0;
  for (const EventCase& c : eventCases(2))
    for (int f = 1; f <= FirmCount; ++f) {
      total += c.odds / FirmCount * namedByRule(changed(board, f, c.eventFirm), mover, c.named, 0, bit(f), moves);
    }
  return total;
}

// The seat's standing after its own market event, naming the best it can.
double afterOwnEvent(const Board& board, Int moves) {
  double total = 0;
  for (const EventCase& c : eventCases(1))
    for (int f = 1; f <= FirmCount; ++f)
      total += c.odds / FirmCount * greedyNames(changed(board, f, c.eventFirm), c.named, bit(f), moves);
  return total;
}

// --- Trading --------------------------------------------------------------

// Holdings the seat means to have after a half-move's trading, and the money
// that stays over, all counted at the rates.
struct Holdings {
  std::array<Wide, FirmCount + 1> shares{};
  Wide cash = 0;
};

class Trader {
 public:
  Trader(const TableView& view, MoveHalf half) : view_(view), half_(half), board_(strong::boardOf(view)) {}

  TradePlan plan() {
    const Holdings now = current();
    Holdings best = now;
    double bestScore = score(now);
    for (const Holdings& h : starts()) consider(h, best, bestScore);
    for (int round = 0; round < Rounds; ++round) {
      const Holdings from = best;
      for (double part : {0.5, 0.2})
        for (int source = 0; source <= FirmCount; ++source)
          for (int target = 0; target <= FirmCount; ++target)
            if (source != target) consider(shifted(from, source, target, part), best, bestScore);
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

  // Everything in one firm, in the best two halves, or in money.
  std::vector<Holdings> starts() const {
    const Wide worth = strong::liquidWorth(board_, board_.me);
    std::vector<Holdings> starts;
    Holdings money;
    money.cash = worth;
    starts.push_back(money);
    for (int f = 1; f <= FirmCount; ++f) starts.push_back(buying(money, f, worth));
    for (int f = 1; f <= FirmCount; ++f)
      for (int g = f + 1; g <= FirmCount; ++g) starts.push_back(buying(buying(money, f, worth / 2), g, worth / 2));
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
    const auto worth = static_cast<double>(strong::liquidWorth(board_, board_.me));
    const Wide amount = static_cast<Wide>(worth * part);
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
    if (h.shares == best.shares && h.cash == best.cash) return;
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
    const Int after = view_.movesAfterThis();
    if (half_ == MoveHalf::BeforeEvent) return afterOwnEvent(b, after);
    if (after == 0) return standing(b, 0);
    // The next rival's event, as the rule names; the outlooks stand for the
    // moves after it.
    const int next = b.me % b.seats + 1;
    return afterRivalsEvent(b, next, after - 1);
  }

  TradePlan planFor(const Holdings& h) const {
    TradePlan plan;
    for (int f = 1; f <= FirmCount; ++f) {
      const Wide d = h.shares[static_cast<std::size_t>(f)] - mine().shares[static_cast<std::size_t>(f)];
      if (d < 0) plan.sell[f] = static_cast<Int>(-d);
      if (d > 0) plan.buy[f] = static_cast<Int>(d);
    }
    return plan;
  }

  const TableView& view_;
  MoveHalf half_;
  Board board_;
};

}  // namespace

TradePlan strongTrades(const TableView& view, MoveHalf half) {
  // After the last move's event nothing changes a rate: the shares count at
  // the rates they stand at, sold or not.
  if (half == MoveHalf::AfterEvent && view.movesAfterThis() == 0) return {};
  return Trader(view, half).plan();
}

std::vector<int> strongNames(const TableView& view, const NamingTask& task) {
  const Board board = strong::boardOf(view);
  return bestNames(board, task.changes, firmsOf(task.excluded), view.movesAfterThis()).firms;
}

}  // namespace kalvo
