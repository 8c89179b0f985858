#pragma once
// Reading the game's files within bounds. Only a regular file is read: a
// device, a pipe or a folder in its place (behind a link or not) is refused
// before a byte is read, since it could feed the game without end or keep it
// waiting. Errors name the file as the game names it ("help.hlp").

#include <filesystem>
#include <string>
#include <string_view>

#include "Errors.h"

namespace kalvo {

// Reads at most `most` bytes of the game file at `path`. Throws FileError
// naming `gameFile` when it is missing, cannot be read or is not a regular
// file.
std::string readFileStart(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t most);

// Reads a whole game file of at most `largest` bytes. Throws FileError naming
// `gameFile` when it is missing, cannot be read, is not a regular file or is
// larger, so that no file, however large or endless, can stall the game.
std::string readWholeFile(const std::filesystem::path& path, std::string_view gameFile,
                          std::size_t largest);

bool fileExists(const std::filesystem::path& path);

}  // namespace kalvo
