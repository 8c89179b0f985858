/*
 * Loads the joke table and the firm catalogue from their text files in the player's folders, each
 * line kept to its table's capacity.
 */
#include "CatalogAndJokes.h"

#include "TextFile.h"

namespace kalvo {

namespace {

template <typename TextTable>
void fill(TextTable& table, const GameFolders& folders, const char* gameFile, int keep) {
  const std::vector<std::string> lines = readTextFile(folders, gameFile, TextTable::size, keep);
  // Entries past the file's last line become empty, so no slot keeps an older text.
  for (int i = 1; i <= TextTable::size; ++i)
    table[i] = i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : "";
}

}  // namespace

void readJokes(JokeTable& jokes, const GameFolders& folders) {
  fill(jokes, folders, JokesFile, JokeText::capacity);
}

void readFirmCatalog(GameState& game, const GameFolders& folders) {
  fill(game.FirmCatalog, folders, CatalogFile, FirmName::capacity);
}

}  // namespace kalvo
