#pragma once
// Where this run of the game keeps its files, decided once at start-up.
//
// Started from a game folder (one that holds Graph/), the game plays in
// place: every file, the saves and the records included, stays in the
// working folder, as it always did. Started anywhere else it is an installed
// game: it reads its own files from the data folder that was installed with
// the program (<prefix>/share/kalvo2 beside <prefix>/bin/kalvo2) and keeps
// each user's saves and records in that user's own application data folder.

#include <QString>

#include "GameFiles.h"

namespace kalvo {

// The choice itself, from the working folder, the folder of the program and
// the user's application data folder. A program that lies in a game folder
// of its own (the build's) reads from there when no installed data folder
// is beside it.
GameFolders chooseGameFolders(const QString& workingFolder, const QString& programFolder,
                              const QString& userFolder);

// Chooses for this run (the application must exist), creates the user's
// folder when the game will keep its saves there, and hands both folders
// to the game. Returns what it chose.
GameFolders settleGameFolders();

}  // namespace kalvo
