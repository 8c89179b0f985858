#include "Music.h"

#include "Errors.h"
#include "Numbers.h"

namespace kalvo {

namespace {
constexpr int TrackCount = 7;
std::string trackFile(int track) { return "Audio\\" + decimal(track) + ".wav"; }
}  // namespace

void Music::play(const std::string& gameFile) {
  c_.audio.setFile(gameFile);
  c_.audio.open();
  c_.audio.play();
}

// TrackNo is left as it is.
void Music::startFirstTrack() {
  try {
    play(trackFile(1));
  } catch (const AudioError& e) {
    c_.showError(e.what(), BoxFor::ThisComputer);
  }
}

void Music::next() {
  GameState& game = c_.game;
  game.TrackNo = static_cast<Byte>(game.TrackNo % TrackCount + 1);
  play(trackFile(game.TrackNo));
}

// The same toggle pauses what plays and resumes what is paused; MusicMuted
// only counts the presses.
void Music::pauseResume() {
  c_.audio.pauseResume();
  c_.game.MusicMuted = c_.game.MusicMuted == 0 ? 1 : 0;
}

void Music::watch() {
  if (c_.audio.mode() == PlayerState::Stopped) next();
}

}  // namespace kalvo
