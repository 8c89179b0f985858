#pragma once
// Reading a file that comes from outside the game (a picture, a tune, the
// help): only a regular file, since a FIFO or a device would block the game
// or never end; opened without blocking; and only up to a bound, so that a
// huge file costs neither memory nor time. A failure is a Russian reason for
// the caller's message, never an abort.

#include <cstddef>
#include <filesystem>
#include <string>

namespace kalvo {

struct OutsideFile {
  std::string bytes;
  std::string problem;  // empty when the file was read whole
};

// Reads the regular file at `path` when it holds at most `largest` bytes.
OutsideFile readOutsideFile(const std::filesystem::path& path, std::size_t largest);

}  // namespace kalvo
