#pragma once
// Whose the kept game is. Two programs may run in one folder (the same
// player starting the game twice), and the kept game belongs to the one that
// keeps it for as long as that program runs: the other neither offers it nor
// removes it nor writes over it. Once its owner is gone, by a kill or a
// crash, the next start offers it.
//
// An advisory lock (flock) on the file "kept.lock" in the player's folder,
// held from the moment a program takes the kept game until it forgets it;
// another program only tries it, without waiting. The lock goes with the
// object and with the process, however that ends, so a program that was
// killed never holds it.

#include "GameFolders.h"

namespace kalvo {

inline constexpr const char* KeptGameLockFile = "kept.lock";

class KeptGameLock {
 public:
  explicit KeptGameLock(const GameFolders& folders) : folders_(folders) {}
  ~KeptGameLock() { release(); }
  KeptGameLock(const KeptGameLock&) = delete;
  KeptGameLock& operator=(const KeptGameLock&) = delete;

  // Takes the kept game for this program, unless another running program
  // holds it: then false, at once. True when this program holds it already.
  // Throws FileError with a Russian message when the lock file cannot be
  // opened; nothing is taken then.
  bool take();
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  const GameFolders& folders_;
  int fd_ = -1;
};

}  // namespace kalvo
