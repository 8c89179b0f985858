#include "Leftovers.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "AtomicFile.h"
#include "Errors.h"
#include "FolderLock.h"
#include "KeptGameFile.h"
#include "LevelsFile.h"
#include "RecordsFile.h"
#include "SaveFile.h"

namespace kalvo {

namespace {

namespace fs = std::filesystem;

// The name is the entry's own: a link is never followed, so a link under
// such a name is no leftover, and what it points to is never looked at.
bool isLeftover(const fs::directory_entry& entry) {
  std::error_code error;
  if (!fs::is_regular_file(entry.symlink_status(error))) return false;
  const std::string name = entry.path().filename().string();
  for (const char* own :
       {SavedGamesFile, RecordsFile, KeptGameFile, SavedLevelsFile, KeptLevelsFile})
    if (isTemporaryOf(name, own)) return true;
  return false;
}

// A folder of the player's holds a few files; one that holds a great many
// more is looked through only so far, so that it cannot hold up the start.
constexpr int MostEntriesLookedAt = 10000;

std::vector<fs::path> leftoversIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  int looked = 0;
  for (fs::directory_iterator it(folder, error), end;
       !error && it != end && looked < MostEntriesLookedAt; it.increment(error), ++looked)
    if (isLeftover(*it)) found.push_back(it->path());
  return found;
}

}  // namespace

void removeLeftovers(const GameFolders& folders) {
  if (leftoversIn(folders.player).empty()) return;  // the usual start locks nothing
  try {
    // Every game writes its new files under this lock, so none of those
    // found while it is held is being written.
    const FolderLock lock(folders, std::chrono::milliseconds(0));
    for (const fs::path& leftover : leftoversIn(folders.player)) {
      std::error_code notRemoved;  // stays for the next start
      fs::remove(leftover, notRemoved);
    }
  } catch (const FileError&) {
    // The folder is taken or cannot be locked: the next start cleans it.
  }
}

}  // namespace kalvo
