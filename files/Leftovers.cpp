#include "Leftovers.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "AtomicFile.h"
#include "Errors.h"
#include "FolderLock.h"
#include "KeptGameFile.h"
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
  for (const char* own : {SavedGamesFile, RecordsFile, KeptGameFile})
    if (isTemporaryOf(name, own)) return true;
  return false;
}

}  // namespace

void removeLeftovers(const GameFolders& folders) {
  try {
    // Every game writes its new files under this lock, so none of those
    // seen while it is held is being written.
    const FolderLock lock(folders, std::chrono::milliseconds(0));
    std::error_code error;
    for (fs::directory_iterator it(folders.player, error), end; !error && it != end;
         it.increment(error)) {
      std::error_code notRemoved;  // stays for the next start
      if (isLeftover(*it)) fs::remove(it->path(), notRemoved);
    }
  } catch (const FileError&) {
    // The folder is taken or cannot be locked: the next start cleans it.
  }
}

}  // namespace kalvo
