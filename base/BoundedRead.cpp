#include "BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Errors.h"
#include "SystemErrors.h"

namespace kalvo {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view gameFile,
                       const char* what) {
  throw systemFileError(path, gameFile, what, errno, false);
}

int openRegularFile(const std::filesystem::path& path, std::string_view gameFile) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(path, gameFile, "Не удаётся открыть файл");
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError("Не удаётся открыть файл " + std::string(gameFile) + " в папке " +
                    folderOf(path) +
                    ": это не обычный файл. Верните файл на место или переустановите игру.");
  }
  return fd;
}

// Reads up to `most` bytes from the start of an open file.
std::string readUpTo(int fd, const std::filesystem::path& path, std::string_view gameFile,
                     std::size_t most) {
  std::string bytes(most, '\0');
  std::size_t done = 0;
  while (done < most) {
    const ssize_t n = ::read(fd, bytes.data() + done, most - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw systemFileError(path, gameFile, "Не удаётся прочесть файл", error, false);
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
  std::string bytes = readUpTo(fd, path, gameFile, most);
  ::close(fd);
  return bytes;
}

std::string readWholeFile(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t largest) {
  const int fd = openRegularFile(path, gameFile);
  // One byte more than allowed tells a file that is too large, even one
  // that grows while it is read.
  std::string bytes = readUpTo(fd, path, gameFile, largest + 1);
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

}  // namespace kalvo
