#include "BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Errors.h"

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

[[noreturn]] void fail(std::string_view gameFile, const char* what) {
  throw systemFileError(gameFile, what, errno, false);
}

int openRegularFile(const std::filesystem::path& path, std::string_view gameFile) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(gameFile, "Не удаётся открыть файл");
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
      fail(gameFile, "Ошибка чтения файла");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::string readFileStart(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t most) {
  const int fd = openRegularFile(path, gameFile);
  std::string bytes = readUpTo(fd, gameFile, most);
  ::close(fd);
  return bytes;
}

std::string readWholeFile(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t largest) {
  const int fd = openRegularFile(path, gameFile);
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

bool fileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

FileError systemFileError(std::string_view gameFile, const char* what, int error, bool writing) {
  return FileError(std::string(what) + " " + std::string(gameFile) + " (" + std::strerror(error) +
                   "). " + adviceFor(error, writing));
}

}  // namespace kalvo
