#pragma once
// The setup panel of a new game: a row for each seat, with the seat's kind
// (the computer, a human here or, when the game can be played over the
// network, a human at another computer) and the player's name, and below
// them the number of moves and the typing speed.

#include "Console.h"
#include "Display.h"
#include "GameState.h"
#include "RemoteSeats.h"

namespace kalvo {

class SetupPanel {
 public:
  SetupPanel(GameState& game, Display& display, Console& console, RemoteSeats& remoteSeats)
      : game_(game), display_(display), console_(console), remoteSeats_(remoteSeats) {}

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

  GameState& game_;
  Display& display_;
  Console& console_;
  RemoteSeats& remoteSeats_;
};

}  // namespace kalvo
