#pragma once
// What a window joined to another computer's game keeps on its own
// computer: the jokes of its own Frames.kvf and the seven tunes on its own
// player, with the keys for the next tune and the pause. Nothing here
// touches the host's game; the jokes and the music are those of a game
// played here.

#include <memory>
#include <string>

#include "AudioPlayer.h"
#include "Display.h"
#include "GameFolders.h"
#include "GameState.h"
#include "Random.h"

namespace kalvo {

struct GameContext;

// A random joke of the list, in the counted plain box.
void tellJoke(const GameContext& context, const Table<JokeText, JokeCount>& jokes, Random& random);

class LocalExtras {
 public:
  LocalExtras(Display& display, AudioPlayer& audio, Random& random, const GameFolders& folders);
  ~LocalExtras();
  LocalExtras(const LocalExtras&) = delete;
  LocalExtras& operator=(const LocalExtras&) = delete;

  // Reads the jokes and starts the first tune. A jokes file that cannot be
  // read is told when a joke is asked for; tunes that cannot play are told
  // once and passed over, as in a game played here.
  void start();
  void joke();
  void nextTune();
  void pauseResume();
  // A tick of the music's watchdog: an ended tune is followed by the next.
  void watchMusic();
  // The music stops as the window closes.
  void stop();

 private:
  struct LocalRooms;
  std::unique_ptr<LocalRooms> rooms_;
  std::string jokesError_;
};

}  // namespace kalvo
