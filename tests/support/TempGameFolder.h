#pragma once
// A folder of the test's own: a fresh temporary folder, made anew and never
// one that was there before, removed with everything in it when the test is
// done. As a game folder it is handed to the game as both its data and its
// player folder, with the data files the game reads (catalogue, jokes,
// news), written in code page 1251 with CR LF line ends; or it starts empty,
// for a test that puts its own files there. The working folder is never
// changed.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameFolders.h"
#include "GameState.h"

namespace kalvo::test {

class TempGameFolder {
 public:
  // What the folder holds when it is made.
  enum Contents { GameData, Empty };

  // In the system's temporary folder.
  explicit TempGameFolder(Contents contents = GameData);
  // Below `under`: a folder where a test may put a program to run.
  TempGameFolder(Contents contents, const std::filesystem::path& under);
  ~TempGameFolder();
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  // Writes raw bytes.
  void write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file, "" when there is none.
  std::string read(const std::string& name) const;
  // Writes UTF-8 lines as code page 1251, each ended by CR LF.
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const;
  void remove(const std::string& name) const;
  // The news file: forty items about `firms` in turn, item i (from 1) bad
  // news when `falls(i)`, else good; every text long enough to be read whole.
  void writeNews(const std::vector<std::string>& firms,
                 const std::function<bool(int)>& falls) const;
  const std::filesystem::path& path() const { return path_; }
  // The game played in place in this folder.
  GameFolders folders() const { return {path_, path_}; }

  // A catalogue of 26 firms named "АО \"Фирма 1\"" .. "АО \"Фирма 26\"".
  static std::vector<std::string> catalogue();
  // The six firms of a game, in the order of the board.
  static std::vector<std::string> firmsInPlay(const GameState& game);

 private:
  void writeGameData() const;

  std::filesystem::path path_;
};

// A test's folders as its first bases, so that the game made after them can
// be handed them: a game folder, or, for a game whose data lie elsewhere, an
// empty folder for what it writes (the saves, the records, the game in
// progress).
struct WithTempGameFolder {
  TempGameFolder folder;
};
struct WithPlayerFolder {
  TempGameFolder playerFolder{TempGameFolder::Empty};
};

}  // namespace kalvo::test
