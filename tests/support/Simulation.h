#pragma once
// Whole games of computer seats without a window: TMain with the fake
// display, a seeded generator and every message box answered, played move
// by move on the virtual clock. Serves the tests and the measurements.

#include <functional>
#include <vector>

#include "ComputerLevels.h"
#include "ComputerRules.h"
#include "GameState.h"
#include "TMain.h"
#include "TempGameFolder.h"

namespace kalvo::test {

struct ComputerGame {
  int seats = 2;
  int movesPerPlayer = 35;
  unsigned seed = 1;
  // The rule each seat names firms by; empty: the game's own rule.
  FirmChooser chooser = {};
  // How well the computer plays each seat, seat 1 first; a seat left out
  // plays by the rule.
  std::vector<ComputerLevel> levels = {};
  // Called in every turn-pass box, while the ended move is still shown.
  std::function<void(const GameState&)> afterEachMove = {};
};

struct GameOutcome {
  std::vector<std::int64_t> fortunes;  // seat 1 first
  int winner = 0;                      // the richest; a tie goes to the lower seat
  int moves = 0;                       // turn passes seen
  int news = 0;                        // other boxes: the calendar's news
  bool ended = false;                  // the game reached its end
};

class Simulation {
 public:
  // Plays one game to its end in this simulation's game folder.
  GameOutcome play(const ComputerGame& game);

 private:
  TempGameFolder folder_;
};

}  // namespace kalvo::test
