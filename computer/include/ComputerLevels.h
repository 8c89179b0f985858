#pragma once
// How well a computer seat plays (ComputerLevel, declared with the game's
// state, which keeps each seat's). The rule of ComputerRules.h is the middle
// level and the default; a beginner plays legal, plausible but weak moves, a
// strong seat plans its whole move over the moves that remain. Both decide
// only from what a player at the table sees (TableView): no level is handed
// the game's random generator, so none can foresee a draw. What they decide
// is a plan; the engine carries it out through the checks a human's sale and
// purchase go through.

#include <vector>

#include "GameState.h"

namespace kalvo {

// One seat as the table shows it.
struct SeatView {
  Table<Int, FirmCount> shares;
  Int rubles = 0;
  Int currency = 0;
};

// What a player at the table sees: the rates, every seat's holdings and
// money, and how far the game has gone.
struct TableView {
  int me = 1;     // the seat that decides
  int seats = 2;  // seats in play, 1..seats
  Int moveNo = 1;      // the move under way, counted over all seats
  Int totalMoves = 70;  // the move after which the game ends
  Table<Int, FirmCount> rates;
  Table<SeatView, MaxPlayers> seat;

  // Moves still to be made after the one under way.
  Int movesAfterThis() const { return std::max<Int>(0, totalMoves - moveNo); }
};

TableView viewOf(const GameState& game, int me);

// The two halves of a move: trading before the market event and after it.
enum class MoveHalf { BeforeEvent, AfterEvent };

// A whole half-move's trading: first every sale, then every purchase.
struct TradePlan {
  Table<Int, FirmCount> sell;
  Table<Int, FirmCount> buy;

  friend bool operator==(const TradePlan&, const TradePlan&) = default;
};

// How the market event changes a firm the player names, the drawn amount
// filled in: a sum added, the rate doubled or the rate halved.
struct RateChange {
  enum class Op { Add, Double, Halve };
  Op op = Op::Add;
  Int sum = 0;
};

// The names an event still asks for: one change, or X, Y and Z in order.
// Every firm named differs from the excluded ones and from each other.
struct NamingTask {
  std::vector<RateChange> changes;
  std::vector<int> excluded;  // the event firm, and the firms named already
};

TradePlan beginnerTrades(const TableView& view, MoveHalf half);
std::vector<int> beginnerNames(const TableView& view, const NamingTask& task);

TradePlan strongTrades(const TableView& view, MoveHalf half);
std::vector<int> strongNames(const TableView& view, const NamingTask& task);

}  // namespace kalvo
