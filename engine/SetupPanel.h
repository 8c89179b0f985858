#pragma once
// The setup panel of a new game: a row for each seat, with the seat's kind
// (the computer, a human here or, when the game can be played over the
// network, a human at another computer) and the player's name, and below
// them the number of moves and the typing speed.

#include "Console.h"
#include "GameContext.h"
#include "RemoteSeats.h"

namespace kalvo {

class SetupPanel {
 public:
  SetupPanel(const GameContext& context, Console& console, RemoteSeats& remoteSeats)
      : c_(context), console_(console), remoteSeats_(remoteSeats) {}

  // The rows, hidden until the number of players is known.
  void createRows();
  // Yes in "Howpl": the number on the display, if it is one, shows that
  // many rows.
  void takePlayerCount();
  // Yes in "EntPl": the players, the length of the game and the seats played
  // from other computers. False while one of them is missing: the panel
  // stays and the player answers again.
  bool takePlayers();
  // The setup cannot be shown again once the game has started.
  void close();

 private:
  bool takeGameLength();

  const GameContext& c_;
  Console& console_;
  RemoteSeats& remoteSeats_;
};

}  // namespace kalvo
