#pragma once
// The game names its files as it always did, relative to its folder, with a
// backslash between folder and file ("Graph\Tablo.bmp"); this turns such a
// name into a path of the platform, in the folder where the file lives.
//
// Two folders: the game's own files (pictures, music, texts, help), which
// are only read, and the player's files ("saved.kvf", "records.kvf", the
// kept game and the levels beside the games), which are written. Played in
// place both are the program's own folder; an installed game reads from its
// data folder and keeps each user's saves in that user's own folder. The
// program decides them once at start-up and hands them down as this value.

#include <filesystem>
#include <string_view>

namespace kalvo {

// True for the files the game writes, which live in the player's folder.
bool isPlayerFile(std::string_view gameFile);

// A game file's path in `folder`.
std::filesystem::path pathIn(const std::filesystem::path& folder, std::string_view gameFile);

struct GameFolders {
  std::filesystem::path data;    // Graph\, Audio\, the data files, the help
  std::filesystem::path player;  // the saved games and the records

  const std::filesystem::path& folderOf(std::string_view gameFile) const {
    return isPlayerFile(gameFile) ? player : data;
  }
  std::filesystem::path pathOf(std::string_view gameFile) const {
    return pathIn(folderOf(gameFile), gameFile);
  }
};

}  // namespace kalvo
