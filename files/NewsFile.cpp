#include "NewsFile.h"

#include "Text.h"
#include "TextFile.h"

namespace kalvo {

namespace {
constexpr int ShortestText = 22;    // a line this short is never a news text
constexpr int LongestLine = 1000;   // what a message box can sensibly show
constexpr int FirmKeep = 21;
constexpr int SignKeep = 2;
}  // namespace

std::optional<TEvent> readNewsItem(const GameFolders& folders, int n) {
  TEvent item;
  int lineNo = 0;
  enum class Wanted { Text, Firm, Sign, Done } wanted = Wanted::Text;
  readTextLines(folders, NewsFile, LongestLine, [&](std::string&& line) {
    ++lineNo;
    switch (wanted) {
      case Wanted::Text:
        if (lineNo >= n && charCount(line) > ShortestText) {
          item.Text = std::move(line);
          wanted = Wanted::Firm;
        }
        return true;
      case Wanted::Firm:
        item.Firm = firstChars(line, FirmKeep);
        wanted = Wanted::Sign;
        return true;
      case Wanted::Sign:
        item.Sign = firstChars(line, SignKeep);
        wanted = Wanted::Done;
        return false;
      case Wanted::Done:
        return false;
    }
    return false;
  });
  if (wanted != Wanted::Done) return std::nullopt;
  return item;
}

}  // namespace kalvo
