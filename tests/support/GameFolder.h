#pragma once
// A game folder of the test's own: a fresh temporary folder that becomes the
// working folder while the test runs, with the data files the game reads
// (catalogue, jokes, news), written in code page 1251 with CR LF line ends.

#include <filesystem>
#include <string>
#include <vector>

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
  const std::filesystem::path& path() const { return path_; }

  // A catalogue of 26 firms named "АО \"Фирма 1\"" .. "АО \"Фирма 26\"".
  static std::vector<std::string> catalogue();

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace kalvo::test
