#pragma once
// The game in progress survives a logout, a crash or a power cut: it is kept
// in the player's folder at the start of every move (after the setup, a load
// and every turn pass), and the next start offers to go on with it. A game
// that ends by its own end, or that the player leaves with the exit key, is
// forgotten; one that a signal or a crash ends stays kept.

#include <optional>
#include <string>

#include "GameFolders.h"
#include "GameState.h"
#include "SaveFile.h"

namespace kalvo {

class GameKeeper {
 public:
  explicit GameKeeper(const GameFolders& folders) : folders_(folders) {}

  // Keeps the game as it stands. Returns the message to show when keeping
  // fails for the first time since it last worked, so that a folder that
  // cannot be written is reported once and not at every move.
  std::optional<std::string> keep(const GameState& game, Int typingInterval);

  void forget();

  // The game that was interrupted, none without one. A kept game that cannot
  // go on is removed and reported by a FileError.
  std::optional<SavedGame> interrupted();

 private:
  const GameFolders& folders_;
  bool faultShown_ = false;
};

}  // namespace kalvo
