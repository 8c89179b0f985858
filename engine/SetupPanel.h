#pragma once
// The setup panel of a new game: a row for each seat, with the seat's kind
// (the computer, a human here or, when the game can be played over the
// network, a human at another computer) and the player's name, and below
// them the number of moves and the typing speed.
//
// A computer seat plays at a level. The computer's item, clicked again (the
// mouse, or the space bar on it), steps through the levels, "обычный" (the
// rule, where every row starts), "сильный", "новичок" and round again; the
// row's caption names the level while the item is chosen ("Игрок 1
// (сильный)"), and its hint, which screen readers read, says it too.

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
  // An item of the seat's row was clicked: the kind chosen, or, the
  // computer's chosen again, its next level.
  void kindClicked(int seat);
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
  void showRow(int seat);

  // What the row shows: the kind last clicked (none, -1, at first) and the
  // level its computer plays at.
  struct Row {
    int kind = -1;
    ComputerLevel level = ComputerLevel::Rule;
  };

  GameState& game_;
  Display& display_;
  Console& console_;
  RemoteSeats& remoteSeats_;
  Table<Row, MaxPlayers> rows_;
};

}  // namespace kalvo
