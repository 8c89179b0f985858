#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Errors.h"
#include "GameFiles.h"

namespace kalvo {

namespace {

// What the player can do about a failure, by the system's reason for it.
const char* adviceFor(int error, bool writing) {
  switch (error) {
    case ENOENT:
      return writing ? "Проверьте, что папка файла на месте."
                     : "Верните файл на место или переустановите игру.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Проверьте права на файл и его папку.";
    case ENOSPC:
    case EDQUOT:
      return "Освободите место на диске.";
    default:
      return "Проверьте файл и его папку.";
  }
}

// The game's words first; the system's own (English) words in parentheses.
[[noreturn]] void fail(std::string_view gameFile, const char* what, bool writing = true) {
  const int error = errno;
  throw FileError(std::string(what) + " " + std::string(gameFile) + " (" + std::strerror(error) +
                  "). " + adviceFor(error, writing));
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

// Opens a game file for reading. Only a regular file is read: a device, a
// pipe or a folder in its place (behind a link or not) is refused before a
// byte is read, since it could feed the game without end or keep it waiting.
int openRegularFile(std::string_view gameFile) {
  const std::string path = gamePath(gameFile).string();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(gameFile, "Не удаётся открыть файл", false);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError("Не удаётся открыть файл " + std::string(gameFile) +
                    ": это не обычный файл. Верните файл на место или переустановите игру.");
  }
  return fd;
}

// Reads up to `most` bytes from the start of an open file.
std::string readUpTo(int fd, std::string_view gameFile, std::size_t most) {
  std::string bytes(most, '\0');
  std::size_t done = 0;
  while (done < most) {
    const ssize_t n = ::read(fd, bytes.data() + done, most - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      fail(gameFile, "Ошибка чтения файла", false);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

void replaceFile(std::string_view gameFile, const std::string& bytes) {
  const std::filesystem::path path = gamePath(gameFile);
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

std::string readFileStart(std::string_view gameFile, std::size_t most) {
  const int fd = openRegularFile(gameFile);
  std::string bytes = readUpTo(fd, gameFile, most);
  ::close(fd);
  return bytes;
}

std::string readWholeFile(std::string_view gameFile, std::size_t largest) {
  const int fd = openRegularFile(gameFile);
  // One byte more than allowed tells a file that is too large, even one
  // that grows while it is read.
  std::string bytes = readUpTo(fd, gameFile, largest + 1);
  ::close(fd);
  if (bytes.size() > largest)
    throw FileError("Файл " + std::string(gameFile) + " слишком велик: больше " +
                    std::to_string(largest / 1024) + " КБ. Верните файл игры на место или " +
                    "переустановите игру.");
  return bytes;
}

bool fileExists(std::string_view gameFile) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(gamePath(gameFile), ignored);
}

}  // namespace kalvo
