#pragma once
// What a game killed while it wrote leaves in the player's folder: the new
// bytes of one of its files, under the name they were written to before the
// rename (AtomicFile.h). A start removes them, so that kills do not fill the
// folder with files nobody takes.

#include "GameFolders.h"

namespace kalvo {

// Removes the new files of saved.kvf, records.kvf and kept.kvf, and of the
// levels beside the games, left in the player's folder. Only a regular file
// under such a name goes; a link, a folder or any other file stays. A folder
// that another running game writes in now (it holds the folder's lock while
// it writes) is left as it is and cleaned at a later start; nothing here is
// ever reported.
void removeLeftovers(const GameFolders& folders);

}  // namespace kalvo
