#include "KeptGameLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "BoundedRead.h"
#include "Errors.h"

namespace kalvo {

namespace {

// The lock file is only ever opened, never read or written: a link is not
// followed, and anything but a regular file in its place is refused, so that
// nothing put there can take the kept game from its owner or stand for it.
int openLockFile(const GameFolders& folders) {
  const std::string path = folders.pathOf(KeptGameLockFile).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) throw systemFileError(KeptGameLockFile, "Не удаётся открыть файл", errno, true);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(std::string("Не удаётся открыть файл ") + KeptGameLockFile +
                    ": это не обычный файл. Удалите его из папки сохранений.");
  }
  return fd;
}

}  // namespace

bool KeptGameLock::take() {
  if (held()) return true;
  const int fd = openLockFile(folders_);
  int taken;
  do taken = ::flock(fd, LOCK_EX | LOCK_NB);
  while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    fd_ = fd;
    return true;
  }
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return false;
  throw systemFileError(KeptGameLockFile, "Не удаётся занять файл", error, true);
}

void KeptGameLock::release() {
  if (!held()) return;
  ::close(fd_);  // closing the file lets the lock go
  fd_ = -1;
}

}  // namespace kalvo
