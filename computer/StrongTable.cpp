// The table as the strong seat weighs it: what every seat can expect to own
// at the end, from each share's outlook over the moves that remain. Until
// the last rounds the seat plays for its lead over the richest rival; in
// them for its chance to end richer than each rival, so that a seat behind
// takes chances and a seat ahead keeps what it has.

#include <algorithm>
#include <cmath>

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
    for (int f = 1; f <= FirmCount; ++f)
      purse.shares[static_cast<std::size_t>(f)] = view.seat[q].shares[f];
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

Board changed(const Board& board, int firm, const RateChange& change) {
  Board after = board;
  moveRate(after, firm, changedRate(change, board.rates[static_cast<std::size_t>(firm)]));
  return after;
}

Firms firmsOf(const std::vector<int>& firms) {
  Firms set = 0;
  for (int f : firms)
    if (f >= 1 && f <= FirmCount) set |= bit(f);
  return set;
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

// The fortunes' means when `moves` moves remain, seat 1 first; a penalty
// takes rubles only, and no more than there are.
std::array<double, MaxPlayers + 1> meansOf(const Board& board,
                                           const std::array<ShareOutlook, FirmCount + 1>& outlook) {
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
    mean[static_cast<std::size_t>(q)] = rubles +
                                        static_cast<double>(RublesPerCurrency * purse.currency) +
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
    total +=
        logChance((mean[static_cast<std::size_t>(board.me)] - mean[static_cast<std::size_t>(q)]) /
                  std::sqrt(spread));
  }
  return total;
}

// In the last rounds the seat plays for the chance to finish first, taking
// chances when behind and none when ahead; before them for the lead it
// expects over the richest rival, which the tournaments show the stronger.
constexpr Int LastRounds = 2;

}  // namespace

double standing(const Board& board, const Horizon& ahead) {
  std::array<ShareOutlook, FirmCount + 1> outlook{};
  for (int f = 1; f <= FirmCount; ++f)
    outlook[static_cast<std::size_t>(f)] =
        outlookIn(ahead.outlooks, board.rates[static_cast<std::size_t>(f)]);
  const std::array<double, MaxPlayers + 1> mean = meansOf(board, outlook);
  if (ahead.moves <= LastRounds * board.seats)
    return chanceAgainstEach(board, mean, outlook, ahead.moves);
  double richest = 0;
  for (int q = 1; q <= board.seats; ++q)
    if (q != board.me) richest = std::max(richest, mean[static_cast<std::size_t>(q)]);
  return mean[static_cast<std::size_t>(board.me)] - richest;
}

}  // namespace strong

}  // namespace kalvo
