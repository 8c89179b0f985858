// The save/load panel: eight named slots over the board. Before a game
// exists it loads a game in place of the setup; during a game it saves the
// current one and the game goes on where it was.

#include "BoundedRead.h"
#include "Errors.h"
#include "Numbers.h"
#include "SaveFile.h"
#include "TMain.h"

namespace kalvo {

namespace {

constexpr std::string_view UnnamedSlot = "имя сохр";

}  // namespace

// The panel's picture is read before anything changes, so a picture that
// cannot be read leaves the game where it was. Without a game there is
// nothing to save, whatever the mode says.
void TMain::SaveClick() {
  const std::string_view m = game_.Mode;
  const bool loading = m == mode::Begin || m == mode::HowPlayers;
  if (!loading && !gameRuns()) return;
  display_.loadPicture(Ctl::SaodIm, "Graph\\Saod.jpg");
  game_.SavedMode = game_.Mode;
  game_.Mode = loading ? mode::Load : mode::Save;
  display_.setEnabled(Ctl::Save, false);
  display_.setShown(Ctl::Saod, true);
  display_.setText(Ctl::SaodChange, loading ? "ЗАГРУЗИТЬ" : "СОХРАНИТЬ");
  display_.setEnabled(Ctl::Back, true);
  for (int slot = 1; slot <= SlotCount; ++slot)
    display_.create(newControl({Ctl::SlotButton, slot}));
  if (loading)
    listSavedGames();
  else
    offerSlotsForSaving();
}

// Only the slots that hold a game get a name field.
void TMain::listSavedGames() {
  if (!fileExists(folders_.pathOf(SavedGamesFile))) return;
  *saveFile_ = TSaveFile::readFile(folders_);
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const std::string name = saveFile_->slotName(slot);
    if (!name.empty()) createSlotEdit(slot, name, true);
  }
}

void TMain::offerSlotsForSaving() {
  for (int slot = 1; slot <= SlotCount; ++slot)
    createSlotEdit(slot, std::string(UnnamedSlot), false);
  if (!fileExists(folders_.pathOf(SavedGamesFile))) return;
  *saveFile_ = TSaveFile::readFile(folders_);
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const std::string name = saveFile_->slotName(slot);
    if (!name.empty()) display_.setText({Ctl::SlotEdit, slot}, name);
  }
}

void TMain::createSlotEdit(int slot, const std::string& text, bool readOnly) {
  NewControl edit = newControl({Ctl::SlotEdit, slot});
  edit.text = text;
  edit.readOnly = readOnly;
  display_.create(edit);
  slotEdits_[slot] = true;
}

void TMain::closeSlots() {
  display_.setShown(Ctl::Saod, false);
  for (int slot = 1; slot <= SlotCount; ++slot) {
    display_.destroy({Ctl::SlotButton, slot});
    if (slotEdits_[slot]) display_.destroy({Ctl::SlotEdit, slot});
    slotEdits_[slot] = false;
  }
}

// The slot whose button is down and whose name field holds a name; 0 when
// there is none.
int TMain::chosenSlot() const {
  for (int slot = 1; slot <= SlotCount; ++slot)
    if (display_.isDown({Ctl::SlotButton, slot}) && slotEdits_[slot] &&
        !display_.text({Ctl::SlotEdit, slot}).empty())
      return slot;
  return 0;
}

void TMain::SaodChangeClick() {
  const int slot = chosenSlot();
  if (slot == 0) return;
  if (game_.Mode == mode::Load) loadGame(slot);
  if (game_.Mode == mode::Save) saveGame(slot);
}

// A slot that no saved game can hold, or a board picture that cannot be
// read, is refused before anything changes: the panel stays open.
void TMain::loadGame(int slot) { loadSavedGame(saveFile_->loadSlot(slot)); }

// A game from a slot of the panel, or the interrupted game at the start.
void TMain::loadSavedGame(const SavedGame& saved) {
  expectTopLevel(waits_, "loading a game");
  display_.loadPicture(Ctl::Tablo, "Graph\\Tablo.bmp");
  display_.setEnabled(Ctl::Back, false);
  game_.CurPlayer = saved.curPlayer;
  game_.PlayerCount = saved.playerCount;
  display_.destroy(Ctl::Panel);  // no new game can be set up afterwards
  game_.MoveNo = saved.moveNo;
  game_.MovesPerPlayer = saved.movesPerPlayer;
  game_.TotalMoves = game_.PlayerCount * game_.MovesPerPlayer;
  showMoveCounter();
  for (int f = 1; f <= FirmCount; ++f) {
    game_.FirmNames[f] = saved.firmNames[f];
    display_.setText(firmButton(f), game_.FirmNames[f].str());
  }
  game_.PressedFirm = 0;
  game_.MovePhase = 1;
  for (int p = 1; p <= game_.PlayerCount; ++p) game_.Players[p] = saved.players[p];
  for (int f = 1; f <= FirmCount; ++f) game_.Rates[f] = {saved.rates[f], saved.rates[f]};
  display_.setTimerInterval(Ctl::Timer2, saved.typingInterval);
  display_.setEnabled(Ctl::Onn, false);
  startFirstTrack();
  enableStartKeys();
  display_.setShown(Ctl::Mon, true);
  enablePlayKeys();
  if (game_.Mode == mode::Load) closeSlots();
  display_.setTimerRunning(Ctl::Clndr, true);
  game_.Mode = mode::Move1;
  openNewspaper("Торги продолжаются");
  keepGame();
}

// The slot goes into the file as it is at this moment, so that what another
// running game saved into the other slots stays. The file is replaced whole
// or not at all. A save that cannot be written is reported, and the game
// goes on with the old file intact and the key free for another try.
void TMain::saveGame(int slot) {
  display_.setEnabled(Ctl::Back, false);
  const std::string name = display_.text({Ctl::SlotEdit, slot});
  closeSlots();
  try {
    *saveFile_ = TSaveFile::saveSlot(folders_, *saveFile_, slot, name, game_,
                                    display_.timerInterval(Ctl::Timer2));
  } catch (const FileError& e) {
    showError(e.what());
    display_.setEnabled(Ctl::Save, true);
  }
  game_.Mode = game_.SavedMode;
}

void TMain::BackClick() {
  display_.setShown(Ctl::Saod, false);
  display_.setEnabled(Ctl::Save, true);
  closeSlots();
  game_.Mode = game_.SavedMode;
}

}  // namespace kalvo
