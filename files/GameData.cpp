/*
 * Fills the game state's joke table and firm catalogue from their text files, each line kept to
 * its table's capacity.
 */
#include "GameData.h"

#include "TextFile.h"

namespace kalvo {

namespace {

template <typename TextTable>
void fill(TextTable& table, const char* gameFile, int keep) {
  const std::vector<std::string> lines = readTextFile(gameFile, TextTable::size, keep);
  // Slots are indexed from 1; those past the file's lines become empty.
  for (int i = 1; i <= TextTable::size; ++i)
    table[i] = i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : "";
}

}  // namespace

void readJokes(GameState& game) { fill(game.Jokes, JokesFile, JokeText::capacity); }

void readFirmCatalog(GameState& game) {
  fill(game.FirmCatalog, CatalogFile, FirmName::capacity);
}

}  // namespace kalvo
