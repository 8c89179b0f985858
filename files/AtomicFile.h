#pragma once
// Replacing a game file so that at every moment it is either the old file or
// the new one, whole: the new bytes go to a file beside it, are flushed to
// the disk, and the new file is renamed over the old one.

#include <string>
#include <string_view>

namespace kalvo {

// Throws FileError naming the file when it cannot be written; the old file
// then stays as it was.
void replaceFile(std::string_view gameFile, const std::string& bytes);

// Reads at most `most` bytes of a game file. Throws FileError naming the file
// when it is missing or cannot be read.
std::string readFileStart(std::string_view gameFile, std::size_t most);

bool fileExists(std::string_view gameFile);

}  // namespace kalvo
