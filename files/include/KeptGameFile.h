#pragma once
// The game in progress, kept in the player's folder at every turn pass so
// that a logout, a crash or a power cut does not take it: "kept.kvf", in the
// saved games' format with the game in slot 1 and the other slots empty, and
// its seats' levels in "kept-levels.kvf" beside it (LevelsFile.h). They are
// files of their own; the eight slots of "saved.kvf" are never touched.

#include <optional>
#include <string>

#include "GameFolders.h"
#include "GameState.h"
#include "SaveFile.h"

namespace kalvo {

inline constexpr const char* KeptGameFile = "kept.kvf";

// Replaces the kept game whole, and then its levels, under the folder's lock
// (FolderLock.h), or throws FileError and leaves what was kept before as it
// was. Whose the kept game is, is the caller's to know (KeptGameLock.h).
void writeKeptGame(const GameFolders& folders, const GameState& game, Int typingInterval);

struct InterruptedGame {
  SavedGame game;  // with its seats' levels, the rule unless they were kept
  // Why the levels kept beside it could not be taken, in a few Russian
  // words; empty when they were, or when none were kept.
  std::string levelsFault;
};

// The kept game, checked as a saved slot is checked; none when there is no
// file. Throws FileError when the file cannot be read or holds no game that
// can go on; levels that cannot be taken only leave its seats at the rule.
std::optional<InterruptedGame> readKeptGame(const GameFolders& folders);

// Removes the kept game and its levels, if there are any; a file that cannot
// be removed is only offered again. The caller holds the kept game
// (KeptGameLock.h).
void removeKeptGame(const GameFolders& folders);

}  // namespace kalvo
