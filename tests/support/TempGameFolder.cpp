/*
 * Makes a fresh folder under the temporary folder or a given one with mkdtemp and, for GameData,
 * fills it with jokes, the catalogue and news. Every text file passes through writeLines, which
 * converts each line to code page 1251 with CR LF and hands the bytes to write. The destructor
 * takes the folder and all in it away again.
 */
#include "TempGameFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Cp1251.h"

namespace kalvo::test {

TempGameFolder::TempGameFolder(Contents contents)
    : TempGameFolder(contents, std::filesystem::temp_directory_path()) {}

TempGameFolder::TempGameFolder(Contents contents, const std::filesystem::path& under) {
  std::string name = (under / "kalvo2-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so it is given the string's own buffer, and
  // path_ takes the changed name; on failure the constructor throws and there is no folder to
  // remove.
  if (!::mkdtemp(name.data()))
    throw std::runtime_error("cannot make a folder in " + under.string());
  path_ = name;
  if (contents == GameData) writeGameData();
}

// The data files of a game: 210 jokes, the catalogue, and news for firms 2
// to 8 and 1 of the catalogue in turn, good and bad.
void TempGameFolder::writeGameData() const {
  std::vector<std::string> jokes;
  for (int i = 1; i <= 210; ++i) jokes.push_back("Шутка номер " + std::to_string(i));
  writeLines("Frames.kvf", jokes);
  writeLines("Firms.kvf", catalogue());
  const std::vector<std::string> all = catalogue();
  // Catalogue entries 2 to 8 followed by entry 1: eight firms, so news item i is about some[(i-1)
  // % 8], bad for even i.
  std::vector<std::string> some(all.begin() + 1, all.begin() + 8);
  some.push_back(all.front());
  writeNews(some, [](int item) { return item % 2 == 0; });
}

// A test may have taken the write permission away from the folder.
TempGameFolder::~TempGameFolder() {
  std::error_code ignored;
  // Owner permissions are added back first so remove_all can enter a folder made read-only; the
  // error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempGameFolder::write(const std::string& name, const std::string& bytes) const {
  // Binary mode keeps CR LF as written, and trunc drops any longer old content.
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string TempGameFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A missing file leaves the stream failed, so both iterators compare equal and the result is "".
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempGameFolder::writeLines(const std::string& name,
                                const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += toCp1251(line) + "\r\n";
  write(name, bytes);
}

void TempGameFolder::remove(const std::string& name) const {
  std::filesystem::remove(path_ / name);
}

// Every line the news can start from leads to a whole item.
void TempGameFolder::writeNews(const std::vector<std::string>& firms,
                           const std::function<bool(int)>& falls) const {
  std::vector<std::string> news;
  for (int item = 1; item <= 40; ++item) {
    // Firms repeat in turn: with six firms, item 7 takes index 6 % 6 = 0, the first firm again.
    // Each item is three lines (text, firm, sign), 120 lines for the forty.
    const std::string& firm = firms[static_cast<std::size_t>(item - 1) % firms.size()];
    news.push_back("Новость номер " + std::to_string(item) + " о фирме " + firm);
    news.push_back(firm);
    news.push_back(falls(item) ? "-" : "+");
  }
  writeLines("Events.kvf", news);
}

std::vector<std::string> TempGameFolder::firmsInPlay(const GameState& game) {
  std::vector<std::string> firms;
  // FirmNames is read from index 1 up to FirmCount.
  for (int f = 1; f <= FirmCount; ++f) firms.push_back(game.FirmNames[f].str());
  return firms;
}

std::vector<std::string> TempGameFolder::catalogue() {
  std::vector<std::string> names;
  for (int i = 1; i <= 26; ++i) names.push_back("АО \"Фирма " + std::to_string(i) + "\"");
  return names;
}

}  // namespace kalvo::test
