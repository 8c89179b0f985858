#pragma once
// The calendar's news from "Events.kvf": entries of three lines, a news text
// longer than 22 characters, the firm's name and a sign, "+" or "-".

#include <optional>
#include <string>
#include <string_view>

#include "GameFolders.h"

namespace kalvo {

inline constexpr const char* NewsFile = "Events.kvf";
// The news is looked for from a line drawn among the first 103, so only the
// items whose text starts within them can ever come.
inline constexpr int NewsDrawLines = 103;

struct TEvent {
  std::string Text;
  std::string Firm;  // at most 21 characters
  std::string Sign;  // at most 2 characters
};

// The news item that begins at line `n` or at the first line after it that
// is long enough to be a news text. nullopt when the file ends before a
// whole item. Throws FileError naming the file when it cannot be read.
std::optional<TEvent> readNewsItem(const GameFolders& folders, int n);

// The same item among a news file's bytes.
std::optional<TEvent> newsItemIn(std::string_view bytes, int n);

// Takes a news file's lines one by one until the item from line `n` on is
// whole.
class NewsItemReader {
 public:
  explicit NewsItemReader(int n) : n_(n) {}
  // False once the item is whole and no further line is wanted.
  bool take(std::string&& line);
  std::optional<TEvent> item() const;

 private:
  enum class Wanted { Text, Firm, Sign, Done };
  int n_;
  int lineNo_ = 0;
  Wanted wanted_ = Wanted::Text;
  TEvent item_;
};

}  // namespace kalvo
