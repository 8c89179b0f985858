#pragma once
// The message boxes of one window and the count of open waits: each box is
// a wait, so it is counted wherever it opens, and none opens once leaving
// has begun. The display comes with them, since the boxes open on it, and
// the rooms that open boxes show the rest of their work there. TMain builds
// one for its rooms, and a joined window one for the rooms it keeps on its
// own computer. The game state, the random source, the folders, the audio
// player and the help viewer are not here: a room takes each of them in its
// constructor when it uses it.

#include <string>

#include "Display.h"
#include "NestedWaits.h"

namespace kalvo {

// Who sees a box when the game is played from several computers: the whole
// table (a box of the move, shown to every player and answered by the one
// whose move it is), or only the player at this computer (his own questions,
// the errors of his files, his jokes).
enum class BoxFor { Table, ThisComputer };

struct GameContext {
  Display& display;
  NestedWaits& waits;

  // The message boxes, each counted as a wait. None opens once leaving has
  // begun, and one open when it began ends its handler (GameLeft).
  Answer ask(const std::string& text, BoxKind kind, BoxFor seen = BoxFor::Table) const;
  void tell(const std::string& text, BoxFor seen = BoxFor::Table) const;
  void showError(const std::string& text, BoxFor seen = BoxFor::Table) const;

  // Loads a picture the game can do without; one that cannot be read is
  // reported in this computer's error box unless `quiet`, and the caller
  // goes on.
  bool tryLoadPicture(Control c, const std::string& gameFile, bool quiet = false) const;
};

}  // namespace kalvo
