#include "BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "ReadErrors.h"

namespace kalvo {

namespace {

FileRead failure(ReadFault fault, int error = 0, std::uintmax_t found = 0) {
  FileRead read;
  read.fault = fault;
  read.error = error;
  read.found = found;
  return read;
}

// Reads until the end of the file or `limit` bytes, with room at first for
// the `expected` bytes the file told: a file that grows meanwhile is read on
// up to the limit, one that shrinks only to its end.
FileRead readUpTo(int fd, std::size_t expected, std::size_t limit) {
  constexpr std::size_t Step = 4096;
  std::string bytes(std::min(expected, limit), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got == limit) break;
      bytes.resize(got + std::min(Step, limit - got));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure(ReadFault::Unreadable, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  FileRead read;
  read.bytes = std::move(bytes);
  return read;
}

FileRead readOpen(int fd, std::size_t bound, Longer longer) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return failure(ReadFault::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) return failure(ReadFault::NotRegular);
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  const bool refused = longer == Longer::Refused;
  if (refused && size > bound) return failure(ReadFault::TooLarge, 0, size);
  // One byte more than allowed tells a file that is too large, even one
  // that grows while it is read.
  const std::size_t limit = refused ? bound + 1 : bound;
  FileRead read;
  try {
    read = readUpTo(fd, static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)), limit);
  } catch (const std::bad_alloc&) {
    return failure(ReadFault::OutOfMemory);
  } catch (const std::length_error&) {
    return failure(ReadFault::OutOfMemory);
  }
  if (read.bytes.size() > bound) return failure(ReadFault::TooLarge, 0, read.bytes.size());
  return read;
}

std::string bytesOrThrow(FileRead read, const std::filesystem::path& path,
                         std::string_view gameFile, std::size_t bound) {
  if (!read.ok()) throw readError(read, path, gameFile, bound);
  return std::move(read.bytes);
}

}  // namespace

FileRead readBounded(const std::filesystem::path& path, std::size_t bound, Longer longer) {
  // O_NONBLOCK: opening a FIFO with no writer would wait for one forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return failure(error == ENOENT ? ReadFault::Missing : ReadFault::Unopenable, error);
  }
  FileRead read = readOpen(fd, bound, longer);
  ::close(fd);
  return read;
}

std::string readFileStart(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t most) {
  return bytesOrThrow(readBounded(path, most, Longer::Cut), path, gameFile, most);
}

std::string readWholeFile(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t largest) {
  return bytesOrThrow(readBounded(path, largest, Longer::Refused), path, gameFile, largest);
}

bool fileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace kalvo
