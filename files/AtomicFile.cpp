#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Errors.h"
#include "GameFiles.h"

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

}  // namespace

void replaceFile(std::string_view gameFile, const std::string& bytes) {
  const std::filesystem::path path = gamePath(gameFile);
  const std::string target = path.string();
  const std::string temporary = target + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail(gameFile, "Не удаётся создать файл");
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
  const std::string path = gamePath(gameFile).string();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(gameFile, "Не удаётся открыть файл");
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
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

bool fileExists(std::string_view gameFile) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(gamePath(gameFile), ignored);
}

}  // namespace kalvo
