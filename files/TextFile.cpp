#include "TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Cp1251.h"
#include "Errors.h"
#include "GameFiles.h"

namespace kalvo {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1A';

// Splits bytes into lines as they come, keeping only the first characters of
// each, so that a hostile file of endless lines costs no memory.
class LineSplitter {
 public:
  LineSplitter(int keep, std::size_t most) : keep_(static_cast<std::size_t>(keep)), most_(most) {}

  // Takes the next byte; false once the file has ended or the table is full.
  bool feed(char c) {
    if (c == CtrlZ) return false;
    if (afterCR_) {
      afterCR_ = false;
      if (c == LF) return lines_.size() < most_;
    }
    if (c == CR) {
      finishLine();
      afterCR_ = true;
      return lines_.size() < most_;
    }
    if (current_.size() < keep_) current_ += c;
    open_ = true;
    return true;
  }

  std::vector<std::string> finish() {
    if (open_) finishLine();  // the last line needs no line end
    return std::move(lines_);
  }

 private:
  void finishLine() {
    lines_.push_back(fromCp1251(current_));
    current_.clear();
    open_ = false;
  }

  std::size_t keep_;
  std::size_t most_;
  std::vector<std::string> lines_;
  std::string current_;
  bool open_ = false;     // a line has begun that no line end has closed
  bool afterCR_ = false;  // a LF right here belongs to the line end
};

}  // namespace

std::vector<std::string> splitTextLines(std::string_view bytes, int keep) {
  LineSplitter splitter(keep, std::string::npos);
  for (char c : bytes)
    if (!splitter.feed(c)) break;
  return splitter.finish();
}

std::vector<std::string> readTextFile(std::string_view gameFile, int entries, int keep) {
  const std::string name(gameFile);
  const std::filesystem::path path = gamePath(gameFile);
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ignored))
    throw FileError("Не удаётся открыть файл " + name);
  LineSplitter splitter(keep, static_cast<std::size_t>(entries));
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
    if (!splitter.feed(*it)) break;
  if (in.bad()) throw FileError("Ошибка чтения файла " + name);
  return splitter.finish();
}

}  // namespace kalvo
