#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Errors.h"

namespace kalvo {

namespace {

[[noreturn]] void fail(std::string_view gameFile, const char* what) {
  throw FileError(std::string(what) + " " + std::string(gameFile) + ": " + std::strerror(errno));
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new bytes go to a file of our own: whatever lies under its name (a
// file left by a save that was killed, or a link someone placed there) is
// removed first, and the file is created afresh without following a link,
// so a save never writes through a link into another file.
int createTemporary(std::string_view gameFile, const std::string& temporary) {
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
    fail(gameFile, "Не удаётся создать файл");
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) fail(gameFile, "Не удаётся создать файл");
  return fd;
}

}  // namespace

void replaceFile(const std::filesystem::path& path, std::string_view gameFile,
                 const std::string& bytes) {
  const std::string target = path.string();
  const std::string temporary = target + ".new";
  const int fd = createTemporary(gameFile, temporary);
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    errno = error;
    fail(gameFile, "Не удаётся записать файл");
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    fail(gameFile, "Не удаётся записать файл");
  }
}

}  // namespace kalvo
