#pragma once
// The game's words, read once at start-up: the jokes and the firm catalogue,
// from which the six firms in play are drawn.

#include "GameFolders.h"
#include "GameState.h"

namespace kalvo {

inline constexpr const char* JokesFile = "Frames.kvf";
inline constexpr const char* CatalogFile = "Firms.kvf";

// Entry i receives line i; entries the file has no line for stay empty.
// Throws FileError naming the file when it cannot be read.
void readJokes(JokeTable& jokes, const GameFolders& folders);
void readFirmCatalog(GameState& game, const GameFolders& folders);

}  // namespace kalvo
