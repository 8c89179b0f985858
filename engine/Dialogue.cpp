// The Yes and No keys: each looks at the mode and takes the one step that
// belongs to it; in any other mode it does nothing. Trading steps stop the
// typewriter before they act, so a question being typed freezes where it is.

#include "TMain.h"

namespace kalvo {

void TMain::YesClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::HowPlayers) {
    takePlayerCount();
  } else if (m == mode::EnterPlayers) {
    takePlayers();
  } else if (m == mode::Guess1 || m == mode::AlsoSell) {
    game_.Typing = 0;
    askFirm(mode::WhichSell);
  } else if (m == mode::WhichSell) {
    game_.Typing = 0;
    askCount(mode::HowSell);
  } else if (m == mode::HowSell) {
    game_.Typing = 0;
    sellShares();
  } else if (m == mode::Guess2 || m == mode::AlsoBuy) {
    game_.Typing = 0;
    askFirm(mode::WhichBuy);
  } else if (m == mode::WhichBuy) {
    game_.Typing = 0;
    askCount(mode::HowBuy);
  } else if (m == mode::HowBuy) {
    game_.Typing = 0;
    buyShares();
  } else if (isFirmChoice(m)) {
    chooseEventFirm();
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
