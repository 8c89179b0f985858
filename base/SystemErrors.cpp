/*
 * Builds the Russian wording of system errors. systemReason turns an errno into a phrase, and
 * systemAdvice turns it into a sentence telling the player what to do. systemFileError and
 * folderError join these with the game's name for the file and its folder into one FileError.
 */
#include "SystemErrors.h"

#include <cerrno>

namespace kalvo {

std::string systemReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "нет прав доступа";
    case EROFS: return "файловая система только для чтения";
    case ENOSPC: return "нет места на диске";
    case EDQUOT: return "исчерпана квота места на диске";
    case EFBIG: return "превышен предел размера файла";
    case ENOENT: return "нет такого файла или папки";
    case EISDIR: return "на месте файла лежит папка";
    case ENOTDIR: return "в пути к файлу вместо папки лежит файл";
    case ELOOP: return "на месте файла лежит ссылка или в пути слишком много ссылок";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case EIO: return "ошибка ввода-вывода";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case ENOMEM: return "не хватает памяти";
    case EBUSY:
    case ETXTBSY: return "файл занят";
    case EEXIST: return "имя уже занято файлом или ссылкой";
    case ENOLCK: return "система не даёт заблокировать файл";
    case ESTALE: return "сетевой диск больше не отвечает";
    // An errno that is not listed still yields a reason, with its number shown.
    default: return "системная ошибка " + std::to_string(error);
  }
}

std::string systemAdvice(int error, bool writing) {
  switch (error) {
    case ENOENT:
      // Only ENOENT depends on the direction: when writing, the missing part is the folder; when
      // reading, it is the file itself.
      return writing ? "Проверьте, что папка на месте."
                     : "Верните файл на место или переустановите игру.";
    case EACCES:
    case EPERM: return "Проверьте права на файл и его папку.";
    case EROFS: return "Папка должна лежать на диске, доступном для записи.";
    case ENOSPC:
    case EDQUOT: return "Освободите место на диске.";
    case EFBIG: return "Снимите предел размера файлов, заданный игре.";
    case EEXIST:
    case EISDIR:
    case ENOTDIR:
    case ELOOP: return "Уберите то, что лежит на месте файла или папки.";
    case EMFILE:
    case ENFILE: return "Закройте лишние программы и попробуйте ещё раз.";
    default: return "Проверьте файл и его папку.";
  }
}

std::string folderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  std::error_code ignored;
  // A bare name such as "help.hlp" has no parent, so the working folder is shown. If that cannot
  // be found, the error is dropped and the folder shows empty.
  if (folder.empty()) folder = std::filesystem::current_path(ignored);
  return folder.string();
}

FileError systemFileError(const std::filesystem::path& path, std::string_view gameFile,
                          const char* what, int error, bool writing) {
  // Reading and writing messages differ only in the advice sentence.
  return FileError(std::string(what) + " " + std::string(gameFile) + " в папке " + folderOf(path) +
                   ": " + systemReason(error) + ". " + systemAdvice(error, writing));
}

FileError folderError(const std::filesystem::path& folder, std::string_view gameFile, int error) {
  // A folder is created only for writing, so the writing advice is used.
  return FileError("Не удаётся создать папку " + folder.string() + " для файла " +
                   std::string(gameFile) + ": " + systemReason(error) + ". " +
                   systemAdvice(error, true));
}

}  // namespace kalvo
