// A call the system refused, as the player reads it: the reason in Russian
// whatever the errno, the file with its folder, and one full stop.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "SystemErrors.h"
#include "Text.h"

namespace kalvo {
namespace {

// The reason and the advice are checked together for each errno, the advice with the second
// argument set to true. Several numbers share one text: EACCES and EPERM give the same reason, and
// five different errors give the same advice to clear what lies in the way. An errno with no
// phrase of its own, EHOSTDOWN here, gets "системная ошибка " followed by its decimal value and
// the general advice.
TEST(SystemErrors, EachReasonIsNamedInRussianWithWhatToDo) {
  const struct {
    int error;
    std::string reason;
    const char* advice;
  } cases[] = {
      {EACCES, "нет прав доступа", "Проверьте права на файл и его папку."},
      {EPERM, "нет прав доступа", "Проверьте права на файл и его папку."},
      {EROFS, "файловая система только для чтения",
       "Папка должна лежать на диске, доступном для записи."},
      {ENOSPC, "нет места на диске", "Освободите место на диске."},
      {EDQUOT, "исчерпана квота места на диске", "Освободите место на диске."},
      {EFBIG, "превышен предел размера файла", "Снимите предел размера файлов, заданный игре."},
      {ENOENT, "нет такого файла или папки", "Проверьте, что папка на месте."},
      {EISDIR, "на месте файла лежит папка", "Уберите то, что лежит на месте файла или папки."},
      {ENOTDIR, "в пути к файлу вместо папки лежит файл",
       "Уберите то, что лежит на месте файла или папки."},
      {ELOOP, "на месте файла лежит ссылка или в пути слишком много ссылок",
       "Уберите то, что лежит на месте файла или папки."},
      {EEXIST, "имя уже занято файлом или ссылкой",
       "Уберите то, что лежит на месте файла или папки."},
      {EMFILE, "открыто слишком много файлов", "Закройте лишние программы и попробуйте ещё раз."},
      {ENFILE, "открыто слишком много файлов", "Закройте лишние программы и попробуйте ещё раз."},
      {EIO, "ошибка ввода-вывода", "Проверьте файл и его папку."},
      {ENOLCK, "система не даёт заблокировать файл", "Проверьте файл и его папку."},
      {EHOSTDOWN, "системная ошибка " + std::to_string(EHOSTDOWN), "Проверьте файл и его папку."},
  };
  for (const auto& c : cases) {
    // The trace shows the expected reason, so a failure in either of two rows that share a reason
    // shows the same label.
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(systemReason(c.error), c.reason);
    EXPECT_EQ(systemAdvice(c.error, true), c.advice);
  }
  // The same ENOENT gives different advice when the second argument is false, so the flag changes
  // the advice and not the reason.
  EXPECT_EQ(systemAdvice(ENOENT, false), "Верните файл на место или переустановите игру.");
}

// No error number, known or not, falls through to the system's English
// words, and no message ends in two full stops.
TEST(SystemErrors, NoErrorNumberGivesEnglishOrADoubledFullStop) {
  // Errors 0 to 199 include 0, every number listed above and many unlisted ones, and all go
  // through the full message builder.
  for (int error = 0; error < 200; ++error) {
    SCOPED_TRACE(error);
    const std::string text =
        systemFileError("/saves/kept.kvf", "kept.kvf", "Не удаётся создать файл", error, true)
            .what();
    std::string words = text;
    // Everything up to and including the first ": " is dropped. What is left, the reason and the
    // advice, must hold no ASCII letter. std::isalpha in the default C locale passes Cyrillic
    // UTF-8 bytes, so only Latin text fails.
    words.erase(0, words.find(": ") + 2);  // the file's and folder's names are Latin
    for (const char c : words) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c))) << text;
    EXPECT_EQ(text.find(".."), std::string::npos) << text;
    // endSentence returns a text that already ends in a full stop unchanged, so an equal result
    // means the message already ends properly.
    EXPECT_EQ(endSentence(text), text);
  }
}

TEST(SystemErrors, TheMessageNamesTheFileAndItsFolder) {
  // The path is split at its last separator: the name goes after the action and the rest after "в
  // папке".
  EXPECT_STREQ(systemFileError("/home/anna/.local/share/kalvo2/kept.kvf", "kept.kvf",
                               "Не удаётся создать файл", EROFS, true)
                   .what(),
               "Не удаётся создать файл kept.kvf в папке /home/anna/.local/share/kalvo2: "
               "файловая система только для чтения. Папка должна лежать на диске, доступном "
               "для записи.");
  // folderError puts the folder first, then the file it was needed for, then the same reason and
  // advice as for a file.
  EXPECT_STREQ(folderError("/home/anna/.local/share/kalvo2", "kalvo2.lock", EACCES).what(),
               "Не удаётся создать папку /home/anna/.local/share/kalvo2 для файла kalvo2.lock: "
               "нет прав доступа. Проверьте права на файл и его папку.");
}

TEST(Sentences, EndInOneFullStop) {
  const struct {
    const char* text;
    const char* ended;
  } cases[] = {
      {"Освободите место на диске.", "Освободите место на диске."},
      {"Файл короче одной записи", "Файл короче одной записи."},
      {"Переход хода !", "Переход хода !"},
      {"Продолжить?", "Продолжить?"},
      {"", "."},
  };
  // A full stop is added only when none of '.', '!' or '?' already ends the text, even after a
  // space. An empty text becomes "." alone.
  for (const auto& c : cases) EXPECT_EQ(endSentence(c.text), c.ended) << c.text;
}

}  // namespace
}  // namespace kalvo
