/*
 * Turns a failed FileRead into words. readError builds the FileError thrown for the game's own
 * files, naming the file and its folder and giving advice. readProblem gives the short lowercase
 * reason a caller puts into its own message, and it is empty when nothing failed.
 */
#include "ReadErrors.h"

#include <cerrno>

#include "SystemErrors.h"

namespace kalvo {

namespace {

constexpr const char* ReturnIt = "Верните файл на место или переустановите игру.";

FileError notRegular(const std::filesystem::path& path, std::string_view gameFile) {
  return FileError("Не удаётся открыть файл " + std::string(gameFile) + " в папке " +
                   folderOf(path) + ": это не обычный файл. " + ReturnIt);
}

FileError tooLarge(std::string_view gameFile, std::size_t largest) {
  // The limit shows in whole kilobytes, rounded down: a bound of 65536 reads as 64.
  return FileError("Файл " + std::string(gameFile) + " слишком велик: больше " +
                   std::to_string(largest / 1024) +
                   " КБ. Верните файл игры на место или переустановите игру.");
}

FileError outOfMemory(const std::filesystem::path& path, std::string_view gameFile) {
  return FileError("Не удаётся прочесть файл " + std::string(gameFile) + " в папке " +
                   folderOf(path) + ": " + systemReason(ENOMEM) +
                   ". Закройте лишние программы и попробуйте ещё раз.");
}

}  // namespace

FileError readError(const FileRead& failed, const std::filesystem::path& path,
                    std::string_view gameFile, std::size_t bound) {
  switch (failed.fault) {
    case ReadFault::Missing:
    case ReadFault::Unopenable:
      // Opening failures use the system's reason with reading advice, so a missing file is told to
      // be put back or the game reinstalled.
      return systemFileError(path, gameFile, "Не удаётся открыть файл", failed.error, false);
    case ReadFault::NotRegular: return notRegular(path, gameFile);
    case ReadFault::TooLarge: return tooLarge(gameFile, bound);
    case ReadFault::OutOfMemory: return outOfMemory(path, gameFile);
    case ReadFault::None:
    case ReadFault::Unreadable: break;
  }
  return systemFileError(path, gameFile, "Не удаётся прочесть файл", failed.error, false);
}

std::string readProblem(const FileRead& read, std::size_t bound) {
  switch (read.fault) {
    case ReadFault::None: return {};
    case ReadFault::Missing: return "файл не найден";
    case ReadFault::NotRegular: return "это не обычный файл";
    case ReadFault::TooLarge:
      // Unlike readError, this names both the size found and the bound, in bytes.
      return "файл слишком велик (" + std::to_string(read.found) +
             " байт, а их может быть не больше " + std::to_string(bound) + ")";
    case ReadFault::OutOfMemory: return "не хватает памяти, чтобы его прочесть";
    case ReadFault::Unopenable:
    case ReadFault::Unreadable: break;
  }
  // Unopenable and Unreadable share this reason and differ only in the errno shown.
  return "файл не читается (" + systemReason(read.error) + ")";
}

}  // namespace kalvo
