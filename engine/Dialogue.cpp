// The Yes and No keys: each looks at the mode and takes the one step that
// belongs to it; in any other mode it does nothing.

#include "TMain.h"

namespace kalvo {

void TMain::YesClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::HowPlayers)
    takePlayerCount();
  else if (m == mode::EnterPlayers)
    takePlayers();
}

void TMain::NoClick() {
  const std::string_view m = game_.Mode;
  if (m == mode::Guess2 || m == mode::AlsoBuy) endHalfMove();
}

}  // namespace kalvo
