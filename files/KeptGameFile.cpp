#include "KeptGameFile.h"

#include <filesystem>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "FolderLock.h"

namespace kalvo {

namespace {
constexpr int KeptSlot = 1;
constexpr const char* KeptName = "Прерванная";
}  // namespace

void writeKeptGame(const GameFolders& folders, const GameState& game, Int typingInterval) {
  TSaveFile file;
  file.storeSlot(KeptSlot, KeptName, game, typingInterval);
  // Under the folder's lock, as every write of the game's files, so that a
  // start that clears what killed writes left never takes this one's file.
  const FolderLock lock(folders);
  replaceFile(folders.pathOf(KeptGameFile), KeptGameFile, file.bytes());
}

std::optional<SavedGame> readKeptGame(const GameFolders& folders) {
  const std::filesystem::path path = folders.pathOf(KeptGameFile);
  if (!fileExists(path)) return std::nullopt;
  const TSaveFile file =
      TSaveFile::decode(readFileStart(path, KeptGameFile, SaveFileSize), KeptGameFile);
  return file.loadSlot(KeptSlot);
}

void removeKeptGame(const GameFolders& folders) {
  std::error_code ignored;
  std::filesystem::remove(folders.pathOf(KeptGameFile), ignored);
}

}  // namespace kalvo
