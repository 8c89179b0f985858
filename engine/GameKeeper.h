#pragma once
// The game in progress survives a logout, a crash or a power cut: it is kept
// in the player's folder at the start of every move (after the setup, a load
// and every turn pass), and the next start offers to go on with it. A game
// that ends by its own end, or that the player leaves with the exit key, is
// forgotten; one that a signal or a crash ends stays kept.
//
// One game is kept in a folder, and it belongs to the program that keeps it
// while that program runs (KeptGameLock.h). A second program in the folder
// is not offered it and never removes it or writes over it; its own game is
// not kept, which it is told once, until the first program forgets its game.
// A game left by a program that was killed while another ran is not written
// over either: the next start offers it.

#include <optional>
#include <string>

#include "GameContext.h"
#include "GameFolders.h"
#include "GameState.h"
#include "KeptGameFile.h"
#include "KeptGameLock.h"

namespace kalvo {

class GameKeeper {
 public:
  explicit GameKeeper(const GameFolders& folders) : folders_(folders), lock_(folders) {}

  // Keeps the game as it stands. Returns the message to show when keeping
  // fails for the first time since it last worked, so that a folder that
  // cannot be written is reported once and not at every move.
  std::optional<std::string> keep(const GameState& game, Int typingInterval);

  // At the start of every move: the game is kept with the typing speed that
  // the window's typewriter runs at, and a failure to keep it is shown, once,
  // in this computer's error box. Nothing is written once leaving has begun:
  // a turn pass that a signal interrupted in its box keeps the move it ended.
  void keepMove(const GameState& game, const GameContext& boxes);

  // Forgets this program's own kept game; another's stays.
  void forget();

  // Leaving, the program keeps nothing more: its kept game stays for the
  // next start, which may come before this program has quite ended.
  void letGo() { lock_.release(); }

  // The game of a program that was interrupted and runs no more; none
  // without one, and none while another running program keeps its game.
  // The game offered is this program's from now on, until it is forgotten.
  // A kept game that cannot go on is removed and reported by a FileError;
  // levels kept beside it that cannot be taken leave its seats at the rule.
  std::optional<InterruptedGame> interrupted();

  // What the player is told when the kept game's levels could not be
  // taken; none when they were.
  std::optional<std::string> ignoredLevels(const InterruptedGame& kept) const;

 private:
  std::optional<std::string> takeKeptGame();

  const GameFolders& folders_;
  KeptGameLock lock_;
  bool faultShown_ = false;
};

}  // namespace kalvo
