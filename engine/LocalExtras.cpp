#include "LocalExtras.h"

#include "CatalogAndJokes.h"
#include "Errors.h"
#include "GameContext.h"
#include "Music.h"

namespace kalvo {

void tellJoke(const GameContext& context) {
  context.random.randomize();
  context.tell(context.game.Jokes[1 + context.random.draw(JokeCount)].str(), BoxFor::ThisComputer);
}

// A game state of its own holds the jokes and the tune number, so that the
// music room and the jokes run here exactly as in a game played here.
struct LocalExtras::Parts {
  Parts(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
        const GameFolders& folders)
      : context{game, display, audio, help, random, waits, folders}, music(context) {}

  GameState game;
  NestedWaits waits;
  GameContext context;
  Music music;
};

LocalExtras::LocalExtras(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
                         const GameFolders& folders)
    : parts_(std::make_unique<Parts>(display, audio, help, random, folders)) {}

LocalExtras::~LocalExtras() = default;

void LocalExtras::start() {
  GameState& game = parts_->game;
  game.TrackNo = 1;
  game.MusicMuted = 0;
  try {
    readJokes(game, parts_->context.folders);
  } catch (const FileError& e) {
    jokesError_ = std::string("Шутки недоступны. ") + e.what();
  }
  parts_->music.startFirstTrack();
}

void LocalExtras::joke() {
  if (!jokesError_.empty()) return parts_->context.showError(jokesError_);
  tellJoke(parts_->context);
}

// A tune that cannot play is passed over and told by the music itself.
void LocalExtras::nextTune() { parts_->music.next(); }

void LocalExtras::pauseResume() {
  try {
    parts_->music.pauseResume();
  } catch (const AudioError& e) {
    parts_->context.showError(e.what());
  }
}

void LocalExtras::watchMusic() { parts_->music.watch(); }

void LocalExtras::stop() { parts_->context.audio.close(); }

}  // namespace kalvo
