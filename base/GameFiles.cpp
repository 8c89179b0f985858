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

// The saved games and the records table, the only files the game writes.
bool isPlayerFile(std::string_view gameFile) {
  return gameFile == "saved.kvf" || gameFile == "records.kvf";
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
