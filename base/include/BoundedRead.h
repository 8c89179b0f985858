#pragma once
// Reading a file within bounds, the one way the game reads any file: its
// saves and records, its texts and help, its pictures and tunes. Only a
// regular file is read: a device, a pipe or a folder in its place (behind a
// link or not) is refused before a byte is read, since it could feed the
// game without end or keep it waiting; and never more than a bound, so that
// a huge file costs neither memory nor time. A failure is a value that says
// what went wrong; the words the player reads are made from it in
// ReadErrors.h.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Errors.h"

namespace kalvo {

enum class ReadFault {
  None,
  Missing,      // nothing at the path, or a link that leads nowhere
  Unopenable,   // something is there, but it cannot be opened (no permission, a loop of links)
  NotRegular,   // a folder, a device, a FIFO or a socket
  TooLarge,     // longer than the bound
  Unreadable,   // opened, but the system fails to read it
  OutOfMemory,  // the bytes fit the bound but not in memory
};

struct FileRead {
  std::string bytes;  // the whole file, or its start; empty on a failure
  ReadFault fault = ReadFault::None;
  int error = 0;  // errno of Missing, Unopenable and Unreadable, else 0
  // Of TooLarge: the size the file told, or, when it told less, the bytes read
  // (one past the bound).
  std::uintmax_t found = 0;
  bool ok() const { return fault == ReadFault::None; }
};

// What becomes of a file longer than the bound.
enum class Longer {
  Refused,  // TooLarge: a file of that length is none of the game's
  Cut,      // only its start is wanted, as of a file of fixed records
};

// Reads the regular file at `path`, at most `bound` bytes of it. Never
// throws, never waits on a FIFO with no writer.
FileRead readBounded(const std::filesystem::path& path, std::size_t bound, Longer longer);

// The throwing forms, for the game's own files: a failure is a FileError
// naming the file as the game names it ("help.hlp") and the folder it lies in.

// At most `most` bytes from the start of the file.
std::string readFileStart(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t most);

// The whole file, of at most `largest` bytes.
std::string readWholeFile(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t largest);

bool fileExists(const std::filesystem::path& path);

}  // namespace kalvo
