#pragma once
// Share trading: in each half of a move the player may sell and then buy,
// one firm at a time, answering the console's questions with Yes, No, the
// firm buttons and the keypad.

#include <optional>
#include <string_view>

#include "Console.h"
#include "GameContext.h"
#include "GameState.h"
#include "PriceBoard.h"

namespace kalvo {

class Trading {
 public:
  Trading(GameState& game, const GameContext& context, Console& console, PriceBoard& board)
      : game_(game), c_(context), console_(console), board_(board) {}

  // Yes to a selling or buying question takes the step of that question.
  // The typewriter stops first, so a question being typed freezes where it
  // is.
  void yes();

 private:
  void askFirm(std::string_view nextMode);
  void askCount(std::string_view nextMode);
  std::optional<Int> countOnDisplay() const;
  void sell();
  void buy();

  GameState& game_;
  const GameContext& c_;
  Console& console_;
  PriceBoard& board_;
};

}  // namespace kalvo
