#pragma once
// A seat played by the computer: its selling and buying passes and its own
// market event, which names the firms by the computer's rule or as the
// seat's level (GameState::Levels) decides. A seat at another level than
// the rule trades and names through the checks a player's sale, purchase
// and names go through. Nothing waits and nothing is typed.

#include <functional>
#include <vector>

#include "ComputerLevels.h"
#include "ComputerRules.h"
#include "GameState.h"
#include "NewspaperDesk.h"
#include "PriceBoard.h"
#include "Random.h"

namespace kalvo {

struct EventRow;
struct RateStep;

class ComputerSeat {
 public:
  ComputerSeat(GameState& game, Random& random, PriceBoard& board, NewspaperDesk& newspaper)
      : game_(game), random_(random), board_(board), newspaper_(newspaper) {}

  // The rule for naming the firms of its market event; a test or a
  // measurement can let a seat play by another rule.
  void setFirmChooser(FirmChooser chooser) { chooser_ = std::move(chooser); }

  // One pass of selling and one of buying, firm by firm.
  void trade();
  void marketEvent();
  // The firms a player's market event still asks for, named by the
  // computer that took his seat over in the middle of his move.
  void nameRemainingFirms();

 private:
  void nameFirms(const EventRow& row);
  int nameFirm(const RateStep& step, std::vector<int> excluded, bool several);
  int choice(std::vector<int> excluded, const std::function<Int(int)>& change, bool reseedEachDraw);
  void tradeByPlan(ComputerLevel level);
  void planNames(const EventRow& row, int from, std::vector<int> excluded);

  GameState& game_;
  Random& random_;
  PriceBoard& board_;
  NewspaperDesk& newspaper_;
  FirmChooser chooser_;
  std::vector<int> plannedNames_;  // what the seat's level chose, first name first
};

}  // namespace kalvo
