#pragma once
// The words for a file that could not be read, made in this one place from
// what the reader found (BoundedRead.h): the system's reason in Russian,
// never its English text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "BoundedRead.h"
#include "Errors.h"

namespace kalvo {

// A whole sentence for one of the game's files, naming it as the game does
// and the folder it lies in: "Не удаётся открыть файл help.hlp в папке
// /usr/share/games/kalvo2: нет такого файла или папки. Верните файл на место
// или переустановите игру." `bound` is the one the file was read with.
FileError readError(const FileRead& failed, const std::filesystem::path& path,
                    std::string_view gameFile, std::size_t bound);

// Why a picture or a tune cannot be had, in a few words that follow the
// file's name in the caller's own sentence: "файл не найден", "файл слишком
// велик (101 байт, а их может быть не больше 100)". Empty for a file that
// was read.
std::string readProblem(const FileRead& read, std::size_t bound);

}  // namespace kalvo
