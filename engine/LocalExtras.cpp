#include "LocalExtras.h"

#include "CatalogAndJokes.h"
#include "Errors.h"
#include "GameContext.h"
#include "Music.h"

namespace kalvo {

void tellJoke(const GameContext& context, const Table<JokeText, JokeCount>& jokes, Random& random) {
  random.randomize();
  context.tell(jokes[1 + random.draw(JokeCount)].str(), BoxFor::ThisComputer);
}

// A game state of its own holds the jokes, so that the jokes run here
// exactly as in a game played here; the music room is the game's own.
struct LocalExtras::LocalRooms {
  LocalRooms(Display& display, AudioPlayer& audio, Random& random, const GameFolders& folders)
      : random(random), folders(folders), context{display, waits}, music(context, audio) {}

  Random& random;
  const GameFolders& folders;
  GameState game;
  NestedWaits waits;
  GameContext context;
  Music music;
};

LocalExtras::LocalExtras(Display& display, AudioPlayer& audio, Random& random,
                         const GameFolders& folders)
    : rooms_(std::make_unique<LocalRooms>(display, audio, random, folders)) {}

LocalExtras::~LocalExtras() = default;

void LocalExtras::start() {
  try {
    readJokes(rooms_->game, rooms_->folders);
  } catch (const FileError& e) {
    jokesError_ = std::string("Шутки недоступны. ") + e.what();
  }
  rooms_->music.startFirstTrack();
}

void LocalExtras::joke() {
  if (!jokesError_.empty()) return rooms_->context.showError(jokesError_);
  tellJoke(rooms_->context, rooms_->game.Jokes, rooms_->random);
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

void LocalExtras::stop() { rooms_->music.stop(); }

}  // namespace kalvo
