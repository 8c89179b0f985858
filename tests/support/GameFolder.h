#pragma once
// A game folder of the test's own: a fresh temporary folder that becomes the
// working folder while the test runs, with the data files the game reads
// (catalogue, jokes, news), written in code page 1251 with CR LF line ends.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameState.h"

namespace kalvo::test {

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  // Writes raw bytes.
  void write(const std::string& name, const std::string& bytes) const;
  // Writes UTF-8 lines as code page 1251, each ended by CR LF.
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const;
  void remove(const std::string& name) const;
  // The news file: forty items about `firms` in turn, item i (from 1) bad
  // news when `falls(i)`, else good; every text long enough to be read whole.
  void writeNews(const std::vector<std::string>& firms,
                 const std::function<bool(int)>& falls) const;
  const std::filesystem::path& path() const { return path_; }

  // A catalogue of 26 firms named "АО \"Фирма 1\"" .. "АО \"Фирма 26\"".
  static std::vector<std::string> catalogue();
  // The six firms of a game, in the order of the board.
  static std::vector<std::string> firmsInPlay(const GameState& game);

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace kalvo::test
