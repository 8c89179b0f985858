#pragma once
// A call the system refused, told to the player: the system's reason
// (errno) in Russian words, never the system's own English text, and the
// file with the folder it lies in, so that the player knows where to look.

#include <filesystem>
#include <string>
#include <string_view>

#include "Errors.h"

namespace kalvo {

// The reason for errno `error` as words that follow a colon: "нет прав
// доступа", "нет места на диске". An error without words of its own is named
// by its number.
std::string systemReason(int error);

// What the player can do about it: one sentence, ending in a full stop.
std::string systemAdvice(int error, bool writing);

// The folder where the file at `path` lies, as the player would look for it.
std::string folderOf(const std::filesystem::path& path);

// "Не удаётся создать файл kept.kvf в папке /home/anna/.local/share/kalvo2:
// нет прав доступа. Проверьте права на файл и его папку." `what` says what
// failed, `gameFile` names the file as the game names it.
FileError systemFileError(const std::filesystem::path& path, std::string_view gameFile,
                          const char* what, int error, bool writing);

// The folder that a file to be written needs could not be made.
FileError folderError(const std::filesystem::path& folder, std::string_view gameFile, int error);

}  // namespace kalvo
