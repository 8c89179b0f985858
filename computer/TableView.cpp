/*
 * Copies what a player at the table sees from the game state: the rates, the move counts and each
 * seated player's holdings and money.
 */
#include "ComputerLevels.h"

namespace kalvo {

TableView viewOf(const GameState& game, int me) {
  TableView view;
  view.me = me;
  view.seats = game.PlayerCount;
  view.moveNo = game.MoveNo;
  view.totalMoves = game.TotalMoves;
  for (int f = 1; f <= FirmCount; ++f) view.rates[f] = game.Rates[f].Rate;
  // Only seats 1 to PlayerCount are filled.
  for (int q = 1; q <= game.PlayerCount; ++q) {
    const TPlayer& player = game.Players[q];
    view.seat[q] = {player.Shares, player.Rubles, player.Currency};
  }
  return view;
}

}  // namespace kalvo
