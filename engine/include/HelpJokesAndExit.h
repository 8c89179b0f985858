#pragma once
// The keys that belong to the player at this computer: help, the salted
// cucumber that tells a joke, and the exit key's question. Each of its boxes
// is counted and shows on this computer alone; the jokes are read from this
// computer's own Frames.kvf and are never saved. Nothing here touches a
// game, so a window joined to another computer's game keeps this room as a
// game played here does.

#include <string>

#include "GameContext.h"
#include "GameFolders.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "Random.h"

namespace kalvo {

class HelpJokesAndExit {
 public:
  struct State {
    JokeTable Jokes;
  };

  HelpJokesAndExit(const GameContext& context, HelpViewer& help, Random& random,
                   const GameFolders& folders)
      : c_(context), help_(help), random_(random), folders_(folders) {}

  const State& state() const { return state_; }

  // Reads the jokes. A file that cannot be read throws a FileError naming
  // it: a game played here does not start without its jokes.
  void readJokes();
  // The same for a window that plays on without them: a file that cannot
  // be read is told when a joke is asked for.
  void readJokesOrTellLater();

  // The help's first topic; a help file that cannot be read is told in the
  // error box, and the game goes on.
  void showHelp();
  // A random joke of the list, in the plain box.
  void tellJoke();
  // Whether the player, asked, means to leave.
  bool confirmLeaving();

 private:
  const GameContext& c_;
  HelpViewer& help_;
  Random& random_;
  const GameFolders& folders_;
  State state_;
  std::string jokesError_;  // why the jokes could not be read, told at the joke key
};

}  // namespace kalvo
