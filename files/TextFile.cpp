#include "TextFile.h"

#include "BoundedRead.h"
#include "Cp1251.h"

namespace kalvo {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1A';

// Splits bytes into lines as they come, keeping only the first characters of
// each, so that a file of very long lines costs no memory. Each line goes to
// `take` as soon as its end is seen.
class LineSplitter {
 public:
  using Take = std::function<bool(std::string&&)>;
  LineSplitter(int keep, Take take) : keep_(static_cast<std::size_t>(keep)), take_(std::move(take)) {}

  // Takes the next byte; false once the file has ended or no more lines are wanted.
  bool feed(char c) {
    if (c == CtrlZ) return false;
    if (afterCR_) {
      afterCR_ = false;
      if (c == LF) return true;
    }
    if (c == CR) {
      afterCR_ = true;
      return finishLine();
    }
    if (current_.size() < keep_) current_ += c;
    open_ = true;
    return true;
  }

  // The last line needs no line end.
  void finish() {
    if (open_) finishLine();
  }

 private:
  bool finishLine() {
    std::string line = fromCp1251(current_);
    current_.clear();
    open_ = false;
    return take_(std::move(line));
  }

  std::size_t keep_;
  Take take_;
  std::string current_;
  bool open_ = false;     // a line has begun that no line end has closed
  bool afterCR_ = false;  // a LF right here belongs to the line end
};

}  // namespace

std::vector<std::string> splitTextLines(std::string_view bytes, int keep) {
  std::vector<std::string> lines;
  LineSplitter splitter(keep, [&](std::string&& line) {
    lines.push_back(std::move(line));
    return true;
  });
  for (char c : bytes)
    if (!splitter.feed(c)) break;
  splitter.finish();
  return lines;
}

void readTextLines(const GameFolders& folders, std::string_view gameFile, int keep,
                   const std::function<bool(std::string&& line)>& take) {
  const std::string bytes = readWholeFile(folders.pathOf(gameFile), gameFile, LargestTextFile);
  bool wanted = true;
  LineSplitter splitter(keep, [&](std::string&& line) { return wanted = take(std::move(line)); });
  for (char c : bytes)
    if (!splitter.feed(c)) break;
  if (wanted) splitter.finish();
}

std::vector<std::string> readTextFile(const GameFolders& folders, std::string_view gameFile,
                                      int entries, int keep) {
  std::vector<std::string> lines;
  readTextLines(folders, gameFile, keep, [&](std::string&& line) {
    lines.push_back(std::move(line));
    return static_cast<int>(lines.size()) < entries;
  });
  return lines;
}

}  // namespace kalvo
