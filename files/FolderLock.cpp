#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "AtomicFile.h"
#include "Errors.h"
#include "GameFolders.h"
#include "SystemErrors.h"

namespace kalvo {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(10);

}  // namespace

// A lock file is only ever opened, never read or written: a link is not
// followed, and anything but a regular file in its place is refused, so that
// nothing put there can stand for the lock.
int openLockFile(const GameFolders& folders, const char* lockFile) {
  const std::filesystem::path path = folders.pathOf(lockFile);
  const auto open = [&path] {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  };
  int fd = open();
  if (fd < 0 && errno == ENOENT) {
    makeFolderOf(path, lockFile);
    fd = open();
  }
  if (fd < 0) throw systemFileError(path, lockFile, "Не удаётся открыть файл", errno, true);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(std::string("Не удаётся открыть файл ") + lockFile + " в папке " +
                    folderOf(path) + ": это не обычный файл. Уберите то, что лежит на его месте.");
  }
  return fd;
}

FolderLock::FolderLock(const GameFolders& folders, std::chrono::milliseconds patience)
    : fd_(openLockFile(folders, FolderLockFile)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    if (!busy || std::chrono::steady_clock::now() >= deadline) {
      const int error = errno;
      ::close(fd_);
      throw busy ? FileError("Папка сохранений занята другой запущенной игрой. Попробуйте ещё раз.")
                 : systemFileError(folders.pathOf(FolderLockFile), FolderLockFile,
                                   "Не удаётся заблокировать файл", error, true);
    }
    std::this_thread::sleep_for(PollInterval);
  }
}

FolderLock::~FolderLock() { ::close(fd_); }  // closing the file lets the lock go

}  // namespace kalvo
