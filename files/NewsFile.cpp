/*
 * Picks one news item out of a stream of lines: the first long enough line at or after line n
 * becomes the text, and the next two lines give the firm and the sign, each cut short. The reader
 * is fed one line at a time, from a file or from bytes, and asks for no more once the item is
 * complete.
 */
#include "NewsFile.h"

#include "Text.h"
#include "TextFile.h"

namespace kalvo {

namespace {
constexpr int ShortestText = 22;   // a line this short is never a news text
constexpr int LongestLine = 1000;  // what a message box can sensibly show
constexpr int FirmKeep = 21;
constexpr int SignKeep = 2;
}  // namespace

bool NewsItemReader::take(std::string&& line) {
  ++lineNo_;
  switch (wanted_) {
    case Wanted::Text:
      // Only lines of more than 22 characters qualify; shorter ones at any position are skipped.
      if (lineNo_ >= n_ && charCount(line) > ShortestText) {
        item_.Text = std::move(line);
        wanted_ = Wanted::Firm;
      }
      return true;
    case Wanted::Firm:
      item_.Firm = firstChars(line, FirmKeep);
      wanted_ = Wanted::Sign;
      return true;
    case Wanted::Sign:
      item_.Sign = firstChars(line, SignKeep);
      wanted_ = Wanted::Done;
      return false;
    case Wanted::Done: return false;
  }
  return false;
}

std::optional<TEvent> NewsItemReader::item() const {
  // A stream that ends before the sign line gives no item.
  if (wanted_ != Wanted::Done) return std::nullopt;
  return item_;
}

std::optional<TEvent> readNewsItem(const GameFolders& folders, int n) {
  NewsItemReader reader(n);
  readTextLines(folders, NewsFile, LongestLine,
                [&](std::string&& line) { return reader.take(std::move(line)); });
  return reader.item();
}

std::optional<TEvent> newsItemIn(std::string_view bytes, int n) {
  NewsItemReader reader(n);
  for (std::string& line : splitTextLines(bytes, LongestLine))
    if (!reader.take(std::move(line))) break;
  return reader.item();
}

}  // namespace kalvo
