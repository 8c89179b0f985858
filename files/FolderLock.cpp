#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "Errors.h"
#include "GameFolders.h"

namespace kalvo {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(10);

// The lock file is only ever opened, never read or written: a link is not
// followed, and anything but a regular file in its place is refused.
int openLockFile(const GameFolders& folders) {
  const std::string path = folders.pathOf(FolderLockFile).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0)
    throw FileError(std::string("Не удаётся открыть файл ") + FolderLockFile +
                    " в папке сохранений: " + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(std::string("Не удаётся открыть файл ") + FolderLockFile +
                    " в папке сохранений: это не обычный файл");
  }
  return fd;
}

}  // namespace

FolderLock::FolderLock(const GameFolders& folders, std::chrono::milliseconds patience)
    : fd_(openLockFile(folders)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    if (!busy || std::chrono::steady_clock::now() >= deadline) {
      const int error = errno;
      ::close(fd_);
      throw FileError(busy ? std::string("Папка сохранений занята другой запущенной игрой. "
                                         "Попробуйте ещё раз.")
                           : std::string("Не удаётся занять папку сохранений: ") +
                                 std::strerror(error));
    }
    std::this_thread::sleep_for(PollInterval);
  }
}

FolderLock::~FolderLock() { ::close(fd_); }  // closing the file lets the lock go

}  // namespace kalvo
