// Leaving the game. Nothing is written: a game that was not saved is lost.

#include "TMain.h"

namespace kalvo {

void TMain::leaveGame() {
  audio_.close();
  display_.closeWindow();
}

}  // namespace kalvo
