/*
 * Makes a fresh folder under the system temporary directory, makes it the working folder and
 * writes the jokes, catalogue and news files. The destructor restores the previous working folder
 * and deletes the new one.
 */
#include "GameFolder.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "Cp1251.h"

namespace kalvo::test {

GameFolder::GameFolder() : previous_(std::filesystem::current_path()) {
  static std::atomic<int> counter = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("kalvo2-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears whatever an earlier process with the same id left behind.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);

  std::vector<std::string> jokes;
  for (int i = 1; i <= 210; ++i) jokes.push_back("Шутка номер " + std::to_string(i));
  writeLines("Frames.kvf", jokes);
  writeLines("Firms.kvf", catalogue());
  // News for some firms of the catalogue, good and bad, long enough that
  // every line the news can start from leads to a whole item.
  std::vector<std::string> news;
  for (int i = 1; i <= 40; ++i) {
    news.push_back("Новость номер " + std::to_string(i) + " о делах одной из фирм");
    // News names cycle through firms 2 to 8 and then 1: i = 1 gives firm 2, and i = 8 gives firm
    // 1. Odd items are marked "+" and even ones "-".
    news.push_back("АО \"Фирма " + std::to_string(i % 8 + 1) + "\"");
    news.push_back(i % 2 ? "+" : "-");
  }
  writeLines("Events.kvf", news);
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  // Uses the overloads that take an error code, so the destructor does not throw.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void GameFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + name);
}

void GameFolder::writeLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  // Each line is converted on its own and ends in CR LF, so the file ends with CR LF too.
  for (const std::string& line : lines) bytes += toCp1251(line) + "\r\n";
  write(name, bytes);
}

void GameFolder::remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

std::vector<std::string> GameFolder::catalogue() {
  std::vector<std::string> names;
  for (int i = 1; i <= 26; ++i) names.push_back("АО \"Фирма " + std::to_string(i) + "\"");
  return names;
}

}  // namespace kalvo::test
