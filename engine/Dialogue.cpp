// The Yes and No keys: each looks at the mode and takes the one step that
// belongs to it; in any other mode it does nothing. Trading steps stop the
// typewriter before they act, so a question being typed freezes where it is.

#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

void TMain::YesClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::HowPlayers) {
    rooms_->setup.takePlayerCount();
  } else if (m == mode::EnterPlayers) {
    if (rooms_->setup.takePlayers()) startNewGame();
  } else if (MarketEvent::isFirmChoice(m)) {
    rooms_->marketEvent.chooseFirm();
  } else if (mode::isTrading(m)) {
    rooms_->trading.yes();
  }
}

// Once a firm or a count is asked for, No does nothing: the player must
// answer. No to the last buying question ends the half-move: the market
// event follows the first half, the turn pass the second.
void TMain::NoClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::Guess1 || m == mode::AlsoSell) {
    rooms_->console.stopTyping();
    rooms_->console.say("Покупаешь акции ?");
    game_.Mode = mode::Guess2;
  } else if (m == mode::Guess2 || m == mode::AlsoBuy) {
    rooms_->console.stopTyping();
    game_.Mode = mode::InEvent;
    context_.display.setEnabled(Ctl::Save, false);
    if (game_.MovePhase == 1)
      rooms_->marketEvent.start();
    else
      PassTurn();
  }
}

}  // namespace kalvo
