#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

#include "Errors.h"
#include "SystemErrors.h"

namespace kalvo {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view gameFile,
                       const char* what) {
  throw systemFileError(path, gameFile, what, errno, true);
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // taking no byte at all has no reason of its own
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new bytes go to a file of our own, under a name that no file beside
// it has: a name drawn at random, created only if nothing lies under it and
// never through a link. Two games saving at once thus never take each
// other's file, and nothing placed in the folder (a file left by a save that
// was killed, a link, a folder) can stop a save or receive its bytes.
struct Temporary {
  int fd = -1;
  std::string path;
};

constexpr std::size_t SuffixLength = 16;
constexpr std::string_view TemporaryEnd = ".new";

std::string randomSuffix() {
  static std::random_device source;
  const std::uint64_t bits = (std::uint64_t{source()} << 32) ^ source();
  char text[SuffixLength + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// A folder that is missing is made (once) and the file created in it.
Temporary createTemporary(const std::filesystem::path& path, std::string_view gameFile) {
  constexpr int Tries = 16;
  bool folderMade = false;
  for (int i = 0; i < Tries; ++i) {
    Temporary t{-1, path.string() + "." + randomSuffix() + std::string(TemporaryEnd)};
    t.fd = ::open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (t.fd >= 0) return t;
    if (errno == ENOENT && !folderMade) {
      makeFolderOf(path, gameFile);
      folderMade = true;
      continue;
    }
    if (errno != EEXIST) break;
  }
  fail(path, gameFile, "Не удаётся создать файл");
}

// The new name of the file reaches the disk too, so that after a power cut
// the folder holds the old file or the new one. A folder that cannot be
// synced changes nothing: the rename itself is done.
void syncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void makeFolderOf(const std::filesystem::path& path, std::string_view gameFile) {
  if (!path.has_parent_path()) return;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw folderError(path.parent_path(), gameFile, error.value());
}

void replaceFile(const std::filesystem::path& path, std::string_view gameFile,
                 const std::string& bytes) {
  const std::string target = path.string();
  const Temporary temporary = createTemporary(path, gameFile);
  bool ok = writeAll(temporary.fd, bytes) && ::fsync(temporary.fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(temporary.fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.path.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.path.c_str());
    throw systemFileError(path, gameFile, "Не удаётся записать файл", error, true);
  }
  syncFolderOf(path);
}

bool isTemporaryOf(std::string_view name, std::string_view fileName) {
  const std::size_t length = fileName.size() + 1 + SuffixLength + TemporaryEnd.size();
  if (name.size() != length || !name.starts_with(fileName) || !name.ends_with(TemporaryEnd))
    return false;
  const std::string_view suffix = name.substr(fileName.size() + 1, SuffixLength);
  return name[fileName.size()] == '.' &&
         suffix.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace kalvo
