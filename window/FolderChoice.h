#pragma once
// Where this run of the game keeps its files, decided once at start-up from
// where the program itself lies, never from what the working folder holds.
//
// A program whose own folder holds the game (Graph/ beside it: the build's
// game folder, or a folder the player unpacked the game into) plays in
// place: every file, the saves and the records included, stays in that
// folder, as it always did. Otherwise it is an installed game: it reads its
// own files from the data folder installed with it (<prefix>/share/kalvo2
// beside <prefix>/bin/kalvo2) and keeps each user's saves and records in that
// user's own application data folder, or in the working folder for a user
// without a home folder.

#include <QString>

#include "GameFolders.h"

namespace kalvo {

// The choice itself. An empty `userFolder` means the user has none.
GameFolders chooseGameFolders(const QString& programFolder, const QString& userFolder,
                              const QString& workingFolder);

// The user's folder of the desktop's for one kind of file: the folder its
// variable (XDG_DATA_HOME, XDG_CONFIG_HOME) names when that is absolute,
// else `inHome` under HOME; empty when HOME is not absolute either.
QString desktopUserFolder(const QString& home, const QString& xdgHome, const QString& inHome);

// The user's own folder for the program's files, by the desktop's rules for
// data folders: under XDG_DATA_HOME when that names an absolute folder, else
// under HOME's ".local/share"; empty when neither does. Without HOME the
// toolkit would name a folder under the root of the file system
// ("/.local/share/kalvo2"), which is no user's and which another user could
// not write; a relative XDG_DATA_HOME it would take as a folder below the
// working folder.
QString usersDataFolder(const QString& home, const QString& xdgDataHome);

// Chooses for this run (the application must exist and be named), creates
// the user's folder when the game will keep its saves there, and returns
// the folders for main to hand to the game.
GameFolders settleGameFolders();

}  // namespace kalvo
