#pragma once
// A game folder of the test's own: a fresh temporary folder, handed to the
// game as both its data and its player folder, with the data files the game
// reads (catalogue, jokes, news), written in code page 1251 with CR LF line
// ends. The working folder is never changed.

#include <filesystem>
#include <string>
#include <vector>

#include "GameFolders.h"

namespace kalvo::test {

class TempGameFolder {
 public:
  TempGameFolder();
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
  const std::filesystem::path& path() const { return path_; }
  // The game played in place in this folder.
  GameFolders folders() const { return {path_, path_}; }

  // A catalogue of 26 firms named "АО \"Фирма 1\"" .. "АО \"Фирма 26\"".
  static std::vector<std::string> catalogue();

 private:
  std::filesystem::path path_;
};

}  // namespace kalvo::test
