// The music player: seven tracks in a loop from the start of a game, a key
// for the next track, a key that pauses and resumes, and a watchdog that
// starts the next track when one has ended.

#include "Errors.h"
#include "Numbers.h"
#include "TMain.h"

namespace kalvo {

namespace {
constexpr int TrackCount = 7;
std::string trackFile(int track) { return "Audio\\" + decimal(track) + ".wav"; }
}  // namespace

void TMain::playTrack(const std::string& gameFile) {
  audio_.setFile(gameFile);
  audio_.open();
  audio_.play();
}

// A game starts or loads even when its music cannot play: the failure is
// shown once and the game goes on in silence. TrackNo is left as it is.
void TMain::startFirstTrack() {
  try {
    playTrack(trackFile(1));
  } catch (const AudioError& e) {
    showError(e.what());
  }
}

void TMain::NextClick() {
  game_.TrackNo = static_cast<Byte>(game_.TrackNo % TrackCount + 1);
  playTrack(trackFile(game_.TrackNo));
}

// The same toggle pauses what plays and resumes what is paused; MusicMuted
// only counts the presses.
void TMain::MuteClick() {
  audio_.pauseResume();
  game_.MusicMuted = game_.MusicMuted == 0 ? 1 : 0;
}

void TMain::Timer1Timer() {
  if (audio_.mode() == PlayerState::Stopped) NextClick();
}

}  // namespace kalvo
