// The Yes and No keys: each looks at the mode and takes the one step that
// belongs to it; in any other mode it does nothing. Trading steps stop the
// typewriter before they act, so a question being typed freezes where it is.

#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

void TMain::YesClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::HowPlayers) {
    takePlayerCount();
  } else if (m == mode::EnterPlayers) {
    takePlayers();
  } else if (MarketEvent::isFirmChoice(m)) {
    rooms_->marketEvent.chooseFirm();
  } else if (mode::isTrading(m)) {
    game_.Typing = 0;
    if (m == mode::Guess1 || m == mode::AlsoSell) askFirm(mode::WhichSell);
    if (m == mode::WhichSell) askCount(mode::HowSell);
    if (m == mode::HowSell) sellShares();
    if (m == mode::Guess2 || m == mode::AlsoBuy) askFirm(mode::WhichBuy);
    if (m == mode::WhichBuy) askCount(mode::HowBuy);
    if (m == mode::HowBuy) buyShares();
  }
}

// Once a firm or a count is asked for, No does nothing: the player must
// answer.
void TMain::NoClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::Guess1 || m == mode::AlsoSell) {
    game_.Typing = 0;
    say("Покупаешь акции ?");
    game_.Mode = mode::Guess2;
  } else if (m == mode::Guess2 || m == mode::AlsoBuy) {
    endHalfMove();
  }
}

}  // namespace kalvo
