/*
 * Takes an exclusive flock on the lock file without blocking and keeps the descriptor in fd_ while
 * it is held; release closes that descriptor, which drops the lock.
 */
#include "KeptGameLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Errors.h"
#include "FolderLock.h"
#include "SystemErrors.h"

namespace kalvo {

bool KeptGameLock::take() {
  if (held()) return true;
  const int fd = openLockFile(folders_, KeptGameLockFile);
  int taken;
  // A call cut short by a signal is tried again rather than reported.
  do taken = ::flock(fd, LOCK_EX | LOCK_NB);
  while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    fd_ = fd;
    return true;
  }
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return false;
  throw systemFileError(folders_.pathOf(KeptGameLockFile), KeptGameLockFile,
                        "Не удаётся занять файл", error, true);
}

void KeptGameLock::release() {
  if (!held()) return;
  ::close(fd_);  // closing the file lets the lock go
  fd_ = -1;
}

}  // namespace kalvo
