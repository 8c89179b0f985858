#pragma once
// The pieces of the strong level's thinking, open to its tests: the table
// as it stands in the seat's mind, how a change of a rate falls on every
// holder, and how the seat weighs a table against its rivals.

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

// How the seat stands against its rivals when `moves` moves remain, from
// the shares' outlooks: the fortune it can expect less the richest rival's;
// in the last two rounds, the log of its chance to end richer than each.
double standing(const Board& board, Int moves);

// What the seat holds in all when everything is sold at the rates.
Wide liquidWorth(const Board& board, int seat);

}  // namespace kalvo::strong
