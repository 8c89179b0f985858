#pragma once
// The pieces of the strong level's thinking, shared by its trading and its
// naming, and by nothing outside the level: the table as it stands in the
// seat's mind, how a change of a rate falls on every holder, how the seat
// weighs a table against its rivals, and what it can expect of a market
// event to come.

#include <array>
#include <vector>

#include "ComputerLevels.h"
#include "MarketModel.h"

namespace kalvo::strong {

struct Purse {
  std::array<Wide, FirmCount + 1> shares{};  // 1..6
  Wide rubles = 0;
  Wide currency = 0;
};

struct Board {
  int seats = 2;
  int me = 1;
  std::array<Int, FirmCount + 1> rates{};
  std::array<Purse, MaxPlayers + 1> purse{};  // 1..seats
};

Board boardOf(const TableView& view);

// The firm's rate changed to `raw`, then brought within the limits: every
// holder is paid the dividend or pays the penalty.
void moveRate(Board& board, int firm, Int raw);

// The moves that remain after a table the seat weighs, and the shares'
// outlooks over them: looked up once for a whole search, which weighs many
// tables at the same distance from the end.
struct Horizon {
  explicit Horizon(Int moves) : moves(moves), outlooks(outlooksAfter(moves)) {}
  Int moves;
  const OutlookRow& outlooks;
};

// How the seat stands against its rivals when `ahead.moves` moves remain,
// from the shares' outlooks: the fortune it can expect less the richest
// rival's; in the last two rounds, the log of its chance to end richer than
// each.
double standing(const Board& board, const Horizon& ahead);

// What the seat holds in all when everything is sold at the rates.
Wide liquidWorth(const Board& board, int seat);

// The table after the change of one firm's rate, within the limits.
Board changed(const Board& board, int firm, const RateChange& change);

// A set of firms, one bit each.
using Firms = unsigned;
constexpr Firms bit(int f) { return 1u << f; }
Firms firmsOf(const std::vector<int>& firms);

// The seat's standing, on average over the market events to come: once
// `mover`, a rival, has had his, naming as the game's rule names; or once
// the seat has had its own, naming the best it can.
double afterRivalsEvent(const Board& board, int mover, const Horizon& ahead);
double afterOwnEvent(const Board& board, const Horizon& ahead);

}  // namespace kalvo::strong
