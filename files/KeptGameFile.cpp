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

// The game goes first: a write cut off before the levels leaves the game
// kept, its seats at the rule.
void writeKeptGame(const GameFolders& folders, const GameState& game, Int typingInterval) {
  TSaveFile file;
  file.storeSlot(KeptSlot, KeptName, game, typingInterval);
  TLevelsFile levels;
  levels.store(KeptSlot, file.fingerprint(KeptSlot), game.Levels);
  // Under the folder's lock, as every write of the game's files, so that a
  // start that clears what killed writes left never takes this one's file.
  const FolderLock lock(folders);
  replaceFile(folders.pathOf(KeptGameFile), KeptGameFile, file.bytes());
  replaceFile(folders.pathOf(KeptLevelsFile), KeptLevelsFile, levels.encode());
}

std::optional<InterruptedGame> readKeptGame(const GameFolders& folders) {
  const std::filesystem::path path = folders.pathOf(KeptGameFile);
  if (!fileExists(path)) return std::nullopt;
  const TSaveFile file =
      TSaveFile::decode(readFileStart(path, KeptGameFile, SaveFileSize), KeptGameFile);
  InterruptedGame kept{file.loadSlot(KeptSlot), {}};
  const LevelsRead levels = readLevelsFile(folders, KeptLevelsFile);
  kept.game.levels = levels.levels.levelsOf(KeptSlot, file.fingerprint(KeptSlot));
  kept.levelsFault = levels.fault;
  return kept;
}

void removeKeptGame(const GameFolders& folders) {
  std::error_code ignored;
  std::filesystem::remove(folders.pathOf(KeptGameFile), ignored);
  std::filesystem::remove(folders.pathOf(KeptLevelsFile), ignored);
}

}  // namespace kalvo
