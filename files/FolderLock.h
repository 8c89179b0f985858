#pragma once
// The player's folder taken for one change of a shared file. Two games may
// run in one folder at once (the same player starting the game twice); each
// reads the saved games or the records again under this lock, changes its
// own part and writes the file back, so neither loses what the other wrote.
//
// An advisory lock (flock) on the file "kalvo2.lock" in the player's folder:
// it goes with the object, and with the process, however that ends.

#include <chrono>

#include "GameFolders.h"

namespace kalvo {

inline constexpr const char* FolderLockFile = "kalvo2.lock";

// Opens the lock file `lockFile` of the player's folder, made when missing,
// for flock. Throws FileError with a Russian message when it cannot, or when
// something other than a regular file stands in its place.
int openLockFile(const GameFolders& folders, const char* lockFile);

class FolderLock {
 public:
  // Waits for the other game at most `patience`, which is far longer than
  // any of its writes takes. Throws FileError with a Russian message when the
  // lock file cannot be opened or the folder stays taken.
  explicit FolderLock(const GameFolders& folders,
                      std::chrono::milliseconds patience = std::chrono::seconds(3));
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kalvo
