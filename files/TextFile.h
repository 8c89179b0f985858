#pragma once
// The game's plain text files: code page 1251, one entry a line.
//
// CR LF or a CR alone ends a line; a LF alone is an ordinary character. The
// file ends at its physical end or at the first Ctrl-Z. The last line counts
// with or without a line end, and a line end at the very end of the file
// starts no further entry.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GameFolders.h"

namespace kalvo {

// The lines of a file's bytes, each cut to its first `keep` characters and
// converted to UTF-8.
std::vector<std::string> splitTextLines(std::string_view bytes, int keep);

// The game's text files hold a few kilobytes; one of more than a megabyte is
// not one of them, and is refused before it can stall the game.
inline constexpr std::size_t LargestTextFile = 1024 * 1024;

// Reads a game file of `folders` line by line, handing each line, cut to
// `keep` characters, to `take` until it returns false or the file ends.
// Throws FileError naming the file when it is missing, cannot be read, is
// not a regular file or is larger than LargestTextFile.
void readTextLines(const GameFolders& folders, std::string_view gameFile, int keep,
                   const std::function<bool(std::string&& line)>& take);

// Reads a game file of `folders` into at most `entries` lines of at most
// `keep` characters each; lines beyond the table are not part of the game
// and are ignored. Throws FileError naming the file when it is missing or
// cannot be read.
std::vector<std::string> readTextFile(const GameFolders& folders, std::string_view gameFile,
                                      int entries, int keep);

}  // namespace kalvo
