// The music player: seven tracks in a loop from the start of a game.

#include "Errors.h"
#include "TMain.h"

namespace kalvo {

// A game starts or loads even when its music cannot play: the failure is
// shown and the game goes on in silence.
void TMain::startFirstTrack() {
  try {
    audio_.setFile("Audio\\1.wav");
    audio_.open();
    audio_.play();
  } catch (const AudioError& e) {
    display_.errorMessage(e.what());
  }
}

}  // namespace kalvo
