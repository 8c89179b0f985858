#pragma once
// Reading and replacing the game's files. A file is replaced so that at
// every moment it is either the old file or the new one, whole: the new bytes
// go to a file beside it, are flushed to the disk, and the new file is
// renamed over the old one. Reading takes only regular files, within bounds.

#include <string>
#include <string_view>

namespace kalvo {

// Throws FileError naming the file when it cannot be written; the old file
// then stays as it was.
void replaceFile(std::string_view gameFile, const std::string& bytes);

// Reads at most `most` bytes of a game file. Throws FileError naming the file
// when it is missing, cannot be read or is not a regular file.
std::string readFileStart(std::string_view gameFile, std::size_t most);

// Reads a whole game file of at most `largest` bytes. Throws FileError naming
// the file when it is missing, cannot be read, is not a regular file or is
// larger, so that no file, however large or endless, can stall the game.
std::string readWholeFile(std::string_view gameFile, std::size_t largest);

bool fileExists(std::string_view gameFile);

}  // namespace kalvo
