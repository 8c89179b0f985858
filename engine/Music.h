#pragma once
// The music player: seven tracks in a loop from the start of a game, a key
// for the next track, a key that pauses and resumes, and a watchdog that
// starts the next track when one has ended.

#include <string>

#include "GameContext.h"

namespace kalvo {

class Music {
 public:
  explicit Music(const GameContext& context) : c_(context) {}

  // A game starts or loads even when its music cannot play: the failure is
  // shown once and the game goes on in silence.
  void startFirstTrack();
  void next();
  void pauseResume();
  // A tick of the watchdog.
  void watch();

 private:
  void play(const std::string& gameFile);

  const GameContext& c_;
};

}  // namespace kalvo
