#include "GameFolders.h"

#include <string>

namespace kalvo {

// The saved games, the records table and the game in progress with the
// levels of their seats and their locks, the only files the game writes.
bool isPlayerFile(std::string_view gameFile) {
  return gameFile == "saved.kvf" || gameFile == "records.kvf" || gameFile == "kept.kvf" ||
         gameFile == "saved-levels.kvf" || gameFile == "kept-levels.kvf" ||
         gameFile == "kalvo2.lock" || gameFile == "kept.lock";
}

std::filesystem::path pathIn(const std::filesystem::path& folder, std::string_view gameFile) {
  std::string name(gameFile);
  for (char& c : name)
    if (c == '\\') c = '/';
  return folder / name;
}

}  // namespace kalvo
