#pragma once
// Until the WAV player is built, the game runs without music: this player
// accepts every request, plays nothing and stays "not ready".

#include <string>

#include "AudioPlayer.h"

namespace kalvo {

class NoAudio : public AudioPlayer {
 public:
  void setFile(const std::string&) override {}
  void open() override {}
  void play() override {}
  void pauseResume() override {}
  PlayerState mode() const override { return PlayerState::NotReady; }
  void close() override {}
};

}  // namespace kalvo
