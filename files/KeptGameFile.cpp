#include "KeptGameFile.h"

#include <filesystem>

#include "AtomicFile.h"
#include "GameFiles.h"

namespace kalvo {

namespace {
constexpr int KeptSlot = 1;
constexpr const char* KeptName = "Прерванная";
}  // namespace

void writeKeptGame(const GameState& game, Int typingInterval) {
  TSaveFile file;
  file.storeSlot(KeptSlot, KeptName, game, typingInterval);
  replaceFile(KeptGameFile, file.bytes());
}

std::optional<SavedGame> readKeptGame() {
  if (!fileExists(KeptGameFile)) return std::nullopt;
  const TSaveFile file = TSaveFile::decode(readFileStart(KeptGameFile, SaveFileSize), KeptGameFile);
  return file.loadSlot(KeptSlot);
}

void removeKeptGame() {
  std::error_code ignored;
  std::filesystem::remove(gamePath(KeptGameFile), ignored);
}

}  // namespace kalvo
