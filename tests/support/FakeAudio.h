#pragma once
// An audio player that remembers what it was told and plays nothing. A tune
// can be made to fail the check (`unreadable`) or, passing it, to fail to
// open (`unplayable`: the device, the library), each with its reason.

#include <map>
#include <string>
#include <vector>

#include "AudioPlayer.h"
#include "Errors.h"

namespace kalvo::test {

class FakeAudio : public AudioPlayer {
 public:
  void setFile(const std::string& gameFile) override { file_ = gameFile; }
  void open() override {
    close();
    std::string why = problemOf(file_);
    if (why.empty() && unplayable.contains(file_)) why = unplayable.at(file_);
    if (!why.empty()) throw AudioError(why);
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
  std::string problemOf(const std::string& gameFile) const override {
    const auto it = unreadable.find(gameFile);
    return it == unreadable.end() ? std::string() : it->second;
  }

  void finishTrack() { state_ = PlayerState::Stopped; }
  // The tunes opened, in order; one that failed is not among them.
  const std::vector<std::string>& opened() const { return opened_; }

  std::map<std::string, std::string> unreadable, unplayable;

 private:
  std::string file_;
  std::vector<std::string> opened_;
  PlayerState state_ = PlayerState::NotReady;
};

}  // namespace kalvo::test
