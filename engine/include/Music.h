#pragma once
// The music player: seven tracks in a loop from the start of a game, a key
// for the next track, a key that pauses and resumes, and a watchdog that
// starts the next track when one has ended.
//
// A tune that cannot play is passed over for the rest of the run, and the
// player is told of it once, not at every turn of the loop: the first start
// checks all seven and names in one box those that fail and why; one that
// fails later is named when the loop has come round, or at once when
// nothing is left to play. Music that cannot play at all is silent, and the
// hints of its two keys say so.

#include <map>
#include <set>
#include <string>

#include "AudioPlayer.h"
#include "GameContext.h"

namespace kalvo {

class Music {
 public:
  // The track that plays, or played last, 1 to 7, and whether the pause key
  // was pressed an odd number of times.
  struct State {
    Byte TrackNo = 1;
    Byte MusicMuted = 0;
  };

  Music(const GameContext& context, AudioPlayer& audio) : c_(context), audio_(audio) {}

  const State& state() const { return state_; }

  // Track 1, or the first after it that can play. A game starts or loads
  // even when its music cannot play.
  void startFirstTrack();
  void next();
  void pauseResume();
  // A tick of the watchdog.
  void watch();
  // The music stops for good: the window closes.
  void stop() { audio_.close(); }

 private:
  void checkTunes();
  // Plays the first track from `track` on that can play; 0 when none can.
  int playFrom(int track);
  bool tryToPlay(int track);
  void tellFailures();
  void showSilence();

  const GameContext& c_;
  AudioPlayer& audio_;
  State state_;
  std::map<int, std::string> failed_;  // track: why it cannot play, for the rest of the run
  std::set<int> told_, tried_;
  bool checked_ = false, silent_ = false;
};

}  // namespace kalvo
