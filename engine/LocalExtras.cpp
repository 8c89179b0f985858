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

// A game state of its own holds the jokes, so that the music room and the
// jokes run here exactly as in a game played here.
struct LocalExtras::LocalRooms {
  LocalRooms(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
             const GameFolders& folders)
      : context{game, display, audio, help, random, waits, folders}, music(context) {}

  GameState game;
  NestedWaits waits;
  GameContext context;
  Music music;
};

LocalExtras::LocalExtras(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
                         const GameFolders& folders)
    : rooms_(std::make_unique<LocalRooms>(display, audio, help, random, folders)) {}

LocalExtras::~LocalExtras() = default;

void LocalExtras::start() {
  try {
    readJokes(rooms_->game, rooms_->context.folders);
  } catch (const FileError& e) {
    jokesError_ = std::string("Шутки недоступны. ") + e.what();
  }
  rooms_->music.startFirstTrack();
}

void LocalExtras::joke() {
  if (!jokesError_.empty()) return rooms_->context.showError(jokesError_);
  tellJoke(rooms_->context);
}

// A tune that cannot play is passed over and told by the music itself.
void LocalExtras::nextTune() { rooms_->music.next(); }

void LocalExtras::pauseResume() {
  try {
    rooms_->music.pauseResume();
  } catch (const AudioError& e) {
    rooms_->context.showError(e.what());
  }
}

void LocalExtras::watchMusic() { rooms_->music.watch(); }

void LocalExtras::stop() { rooms_->context.audio.close(); }

}  // namespace kalvo
