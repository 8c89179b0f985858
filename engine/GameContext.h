#pragma once
// What every room of the game shares: the game state, the window and the
// other platform interfaces, the count of open waits and the folders of the
// game's files. TMain builds one
// and hands it to each room; something all rooms need is added here.
//
// The message boxes live here too, because each is a wait and must be
// counted wherever it opens.

#include <string>

#include "AudioPlayer.h"
#include "Display.h"
#include "GameFolders.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "NestedWaits.h"
#include "Random.h"

namespace kalvo {

// Who sees a box when the game is played from several computers: the whole
// table (a box of the move, shown to every player and answered by the one
// whose move it is), or only the player at this computer (his own questions,
// the errors of his files, his jokes).
enum class BoxFor { Table, ThisComputer };

struct GameContext {
  GameState& game;
  Display& display;
  AudioPlayer& audio;
  HelpViewer& help;
  Random& random;
  NestedWaits& waits;
  const GameFolders& folders;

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
