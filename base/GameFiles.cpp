#include "GameFiles.h"

#include <string>
#include <utility>

namespace kalvo {

namespace {

GameFolders& folders() {
  static GameFolders chosen;
  return chosen;
}

}  // namespace

void setGameFolders(GameFolders chosen) { folders() = std::move(chosen); }

const GameFolders& gameFolders() { return folders(); }

// The saved games, the records table and the game in progress, the only
// files the game writes, and the lock that guards them.
bool isPlayerFile(std::string_view gameFile) {
  return gameFile == "saved.kvf" || gameFile == "records.kvf" || gameFile == "kept.kvf" ||
         gameFile == "kalvo2.lock";
}

std::filesystem::path gamePath(std::string_view gameFile) {
  std::string name(gameFile);
  for (char& c : name)
    if (c == '\\') c = '/';
  const GameFolders& in = folders();
  const std::filesystem::path& folder = isPlayerFile(gameFile) ? in.player : in.data;
  return folder.empty() ? std::filesystem::path(name) : folder / name;
}

}  // namespace kalvo
