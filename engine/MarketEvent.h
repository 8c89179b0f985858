#pragma once
// The market event between the two halves of a human move: a random event
// moves one firm's rate, the notepad shows it, the console announces it
// letter by letter, and the player names one or three further firms whose
// rates then change. Its rules are the rows of MarketEventTable.h.

#include <string_view>

#include "Console.h"
#include "GameContext.h"
#include "GameState.h"
#include "NewspaperDesk.h"
#include "PriceBoard.h"
#include "Random.h"

namespace kalvo {

class MarketEvent {
 public:
  MarketEvent(GameState& game, const GameContext& context, Random& random, Console& console,
              PriceBoard& board, NewspaperDesk& newspaper)
      : game_(game),
        c_(context),
        random_(random),
        console_(console),
        board_(board),
        newspaper_(newspaper) {}

  // Draws the event, applies it and announces it; the game then waits in
  // the mode that asks for the first firm.
  void start();
  // Yes in a mode that asks for a firm.
  void chooseFirm();
  static bool isFirmChoice(std::string_view mode);

 private:
  GameState& game_;
  const GameContext& c_;
  Random& random_;
  Console& console_;
  PriceBoard& board_;
  NewspaperDesk& newspaper_;
};

}  // namespace kalvo
