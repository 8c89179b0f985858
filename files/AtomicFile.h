#pragma once
// Replacing the game's files. A file is replaced so that at every moment it
// is either the old file or the new one, whole: the new bytes go to a file
// beside it, are flushed to the disk, and the new file is renamed over the
// old one. Reading is in BoundedRead.h.

#include <filesystem>
#include <string>
#include <string_view>

namespace kalvo {

// Replaces the game file at `path`. Throws FileError naming `gameFile` when
// it cannot be written; the old file then stays as it was.
void replaceFile(const std::filesystem::path& path, std::string_view gameFile,
                 const std::string& bytes);

// True when `name` is a name that replaceFile gives the new bytes of the file
// named `fileName`, as a save that was killed while writing leaves it behind.
bool isTemporaryOf(std::string_view name, std::string_view fileName);

// Makes the folder of the game file at `path`, and the folders above it,
// when they are missing: the player's folder may have gone while the game
// ran, or could not be made at its start. Throws FileError naming the
// folder and the system's reason when it cannot be made.
void makeFolderOf(const std::filesystem::path& path, std::string_view gameFile);

}  // namespace kalvo
