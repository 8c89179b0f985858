#pragma once
// An audio player that remembers what it was told and plays nothing.

#include <string>
#include <vector>

#include "AudioPlayer.h"
#include "Errors.h"

namespace kalvo::test {

class FakeAudio : public AudioPlayer {
 public:
  void setFile(const std::string& gameFile) override { file_ = gameFile; }
  void open() override {
    opened_.push_back(file_);
    state_ = PlayerState::Open;
  }
  void play() override {
    if (state_ == PlayerState::NotReady) throw AudioError("no device open");
    state_ = PlayerState::Playing;
  }
  void pauseResume() override {
    if (state_ == PlayerState::NotReady) throw AudioError("no device open");
    if (state_ == PlayerState::Playing) state_ = PlayerState::Paused;
    else if (state_ == PlayerState::Paused) state_ = PlayerState::Playing;
  }
  PlayerState mode() const override { return state_; }
  void close() override { state_ = PlayerState::NotReady; }

  void finishTrack() { state_ = PlayerState::Stopped; }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::string file_;
  std::vector<std::string> opened_;
  PlayerState state_ = PlayerState::NotReady;
};



}  // namespace kalvo::test
