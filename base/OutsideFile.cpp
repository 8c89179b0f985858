/*
 * Reads a file from outside the game into an OutsideFile and turns each failure into a short
 * Russian reason instead of throwing. readOutsideFile opens the path, readOpen checks with fstat
 * that it is a regular file within the bound, and readAll reads it. The bytes hold the file only
 * when problem stays empty.
 */
#include "OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "SystemErrors.h"

namespace kalvo {

namespace {

std::string unreadable(int error) { return "файл не читается (" + systemReason(error) + ")"; }

std::string tooLarge(std::size_t size, std::size_t largest) {
  return "файл слишком велик (" + std::to_string(size) + " байт, а их может быть не больше " +
         std::to_string(largest) + ")";
}

// Reads what fstat promised; a file that grows meanwhile is cut at the bound.
std::string readAll(int fd, std::size_t expected, std::size_t largest, OutsideFile& out) {
  std::string bytes;
  bytes.resize(expected);
  std::size_t got = 0;
  for (;;) {
    // The buffer first holds the size fstat gave; once full, it grows by 4096 so that one more
    // read can see the end. A 10-byte file with a bound of 100 fills 10 bytes, grows to 4106,
    // reads 0 and is cut back to 10.
    if (got == bytes.size()) {
      if (bytes.size() > largest) return tooLarge(bytes.size(), largest);
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return unreadable(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A file that grew past the bound while it was read is refused, not cut.
  if (got > largest) return tooLarge(got, largest);
  bytes.resize(got);
  out.bytes = std::move(bytes);
  return {};
}

std::string readOpen(int fd, std::size_t largest, OutsideFile& out) {
  struct stat info = {};
  if (::fstat(fd, &info) != 0) return unreadable(errno);
  if (!S_ISREG(info.st_mode)) return "это не обычный файл";
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > largest) return tooLarge(size, largest);
  try {
    return readAll(fd, size, largest, out);
  } catch (const std::bad_alloc&) {
    return "не хватает памяти, чтобы его прочесть";
  } catch (const std::length_error&) {
    return "не хватает памяти, чтобы его прочесть";
  }
}

}  // namespace

OutsideFile readOutsideFile(const std::filesystem::path& path, std::size_t largest) {
  OutsideFile out;
  // O_NONBLOCK: opening a FIFO with no writer would wait for one forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.problem = errno == ENOENT ? "файл не найден" : unreadable(errno);
    return out;
  }
  out.problem = readOpen(fd, largest, out);
  ::close(fd);
  return out;
}

}  // namespace kalvo
