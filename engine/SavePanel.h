#pragma once
// The save/load panel: eight named slots over the board. Before a game
// exists it loads a game in place of the setup; during a game it saves the
// current one and the game goes on where it was. It keeps the saved games
// and their seats' levels as last read and the slots that have a name field.

#include "GameContext.h"
#include "GameFolders.h"
#include "GameState.h"
#include "PriceBoard.h"
#include "SaveFile.h"

namespace kalvo {

class SavePanel {
 public:
  SavePanel(GameState& game, const GameContext& context, const GameFolders& folders,
            PriceBoard& board)
      : game_(game), c_(context), folders_(folders), board_(board) {}

  // The save key: the panel opens for loading or for saving.
  void open();
  enum class Outcome { Nothing, Loaded, Saved };
  // The panel's own key: loads or saves the chosen slot. A game loaded has
  // its state and board; the caller starts it and then closes the panel.
  Outcome confirm();
  // The back key: the panel closes and the game goes on.
  void back();
  void close();
  // A saved game in place of the setup: from a slot of the panel, or the
  // interrupted game at the start. Refused before anything changes when the
  // board picture cannot be read.
  void loadSaved(const SavedGame& saved);

 private:
  void readSavedGames();
  void tellIgnoredLevels();
  void listSavedGames();
  void offerSlotsForSaving();
  void createSlotEdit(int slot, const std::string& text, bool readOnly);
  int chosenSlot() const;
  void loadGame(int slot);
  void saveGame(int slot);

  GameState& game_;
  const GameContext& c_;
  const GameFolders& folders_;
  PriceBoard& board_;
  TSaveFile saveFile_;                // the saved games as last read
  TLevelsFile levels_;                // and the levels of their seats
  std::string levelsFault_;           // why the levels file was ignored at this opening
  bool levelsFaultShown_ = false;     // and that the player was told
  Table<bool, SlotCount> slotEdits_;  // the slots that have a name field now
};

}  // namespace kalvo
