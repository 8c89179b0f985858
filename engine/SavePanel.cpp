#include "SavePanel.h"

#include "BoundedRead.h"
#include "Errors.h"
#include "SystemErrors.h"

namespace kalvo {

namespace {

constexpr std::string_view UnnamedSlot = "имя сохр";

}  // namespace

// The panel's picture is read before anything changes, so a picture that
// cannot be read leaves the game where it was. Without a game there is
// nothing to save, whatever the mode says.
void SavePanel::open() {
  const bool loading = mode::saveKeyLoads(game_.Mode.str());
  if (!loading && game_.MoveNo < 1) return;
  c_.display.loadPicture(Ctl::SaodIm, "Graph\\Saod.jpg");
  game_.SavedMode = game_.Mode;
  game_.Mode = loading ? mode::Load : mode::Save;
  c_.display.setEnabled(Ctl::Save, false);
  c_.display.setShown(Ctl::Saod, true);
  c_.display.setText(Ctl::SaodChange, loading ? "ЗАГРУЗИТЬ" : "СОХРАНИТЬ");
  c_.display.setEnabled(Ctl::Back, true);
  for (int slot = 1; slot <= SlotCount; ++slot)
    c_.display.create(newControl({Ctl::SlotButton, slot}));
  levelsFault_.clear();
  if (loading)
    listSavedGames();
  else
    offerSlotsForSaving();
  tellIgnoredLevels();
}

// The levels beside the games are read when they can be; a file that
// cannot be taken leaves the seats of every saved game at the rule, and the
// games themselves load as ever.
void SavePanel::readSavedGames() {
  saveFile_ = TSaveFile::readFile(folders_);
  LevelsRead read = readLevelsFile(folders_, SavedLevelsFile);
  levels_ = read.levels;
  levelsFault_ = read.fault;
}

// Once, until a levels file is read again: the panel is opened many times.
void SavePanel::tellIgnoredLevels() {
  if (levelsFault_.empty()) {
    levelsFaultShown_ = false;
    return;
  }
  if (levelsFaultShown_) return;
  levelsFaultShown_ = true;
  c_.showError("Уровни компьютеров в сохранённых играх не прочитаны из файла " +
                   std::string(SavedLevelsFile) + " в папке " +
                   folderOf(folders_.pathOf(SavedLevelsFile)) + ": " + levelsFault_ +
                   ". Компьютеры этих игр играют на уровне «обычный».",
               BoxFor::ThisComputer);
}

// Only the slots that hold a game get a name field.
void SavePanel::listSavedGames() {
  if (!fileExists(folders_.pathOf(SavedGamesFile))) return;
  readSavedGames();
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const std::string name = saveFile_.slotName(slot);
    if (!name.empty()) createSlotEdit(slot, name, true);
  }
}

void SavePanel::offerSlotsForSaving() {
  for (int slot = 1; slot <= SlotCount; ++slot)
    createSlotEdit(slot, std::string(UnnamedSlot), false);
  if (!fileExists(folders_.pathOf(SavedGamesFile))) return;
  readSavedGames();
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const std::string name = saveFile_.slotName(slot);
    if (!name.empty()) c_.display.setText({Ctl::SlotEdit, slot}, name);
  }
}

void SavePanel::createSlotEdit(int slot, const std::string& text, bool readOnly) {
  NewControl edit = newControl({Ctl::SlotEdit, slot});
  edit.text = text;
  edit.readOnly = readOnly;
  c_.display.create(edit);
  slotEdits_[slot] = true;
}

void SavePanel::close() {
  c_.display.setShown(Ctl::Saod, false);
  for (int slot = 1; slot <= SlotCount; ++slot) {
    c_.display.destroy({Ctl::SlotButton, slot});
    if (slotEdits_[slot]) c_.display.destroy({Ctl::SlotEdit, slot});
    slotEdits_[slot] = false;
  }
}

// The slot whose button is down and whose name field holds a name; 0 when
// there is none.
int SavePanel::chosenSlot() const {
  for (int slot = 1; slot <= SlotCount; ++slot)
    if (c_.display.isDown({Ctl::SlotButton, slot}) && slotEdits_[slot] &&
        !c_.display.text({Ctl::SlotEdit, slot}).empty())
      return slot;
  return 0;
}

SavePanel::Outcome SavePanel::confirm() {
  const int slot = chosenSlot();
  if (slot == 0) return Outcome::Nothing;
  if (game_.Mode == mode::Load) {
    loadGame(slot);
    return Outcome::Loaded;
  }
  if (game_.Mode == mode::Save) {
    saveGame(slot);
    return Outcome::Saved;
  }
  return Outcome::Nothing;
}

// A slot that no saved game can hold, or a board picture that cannot be
// read, is refused before anything changes: the panel stays open.
void SavePanel::loadGame(int slot) {
  SavedGame saved = saveFile_.loadSlot(slot);
  saved.levels = levels_.levelsOf(slot, saveFile_.fingerprint(slot));
  loadSaved(saved);
}

void SavePanel::loadSaved(const SavedGame& saved) {
  expectTopLevel(c_.waits, "loading a game");
  c_.display.loadPicture(Ctl::Tablo, "Graph\\Tablo.bmp");
  c_.display.setEnabled(Ctl::Back, false);
  game_.CurPlayer = saved.curPlayer;
  game_.PlayerCount = saved.playerCount;
  c_.display.destroy(Ctl::Panel);  // no new game can be set up afterwards
  game_.MoveNo = saved.moveNo;
  game_.MovesPerPlayer = saved.movesPerPlayer;
  game_.TotalMoves = game_.PlayerCount * game_.MovesPerPlayer;
  board_.showMoveCounter();
  for (int f = 1; f <= FirmCount; ++f) {
    game_.FirmNames[f] = saved.firmNames[f];
    c_.display.setText(firmButton(f), game_.FirmNames[f].str());
  }
  game_.PressedFirm = 0;
  game_.MovePhase = 1;
  for (int p = 1; p <= game_.PlayerCount; ++p) {
    game_.Players[p] = saved.players[p];
    game_.Levels[p] = saved.levels[p];
  }
  for (int f = 1; f <= FirmCount; ++f) game_.Rates[f] = {saved.rates[f], saved.rates[f]};
  c_.display.setTimerInterval(Ctl::Timer2, saved.typingInterval);
  c_.display.setEnabled(Ctl::Onn, false);
}

// The slot goes into the file as it is at this moment, so that what another
// running game saved into the other slots stays. The file is replaced whole
// or not at all. A save that cannot be written is reported, and the game
// goes on with the old file intact and the key free for another try.
void SavePanel::saveGame(int slot) {
  c_.display.setEnabled(Ctl::Back, false);
  const std::string name = c_.display.text({Ctl::SlotEdit, slot});
  close();
  try {
    TSaveFile::Written written = TSaveFile::saveSlot(folders_, saveFile_, levels_, slot, name,
                                                     game_, c_.display.timerInterval(Ctl::Timer2));
    saveFile_ = std::move(written.games);
    levels_ = written.levels;
  } catch (const FileError& e) {
    c_.showError(e.what(), BoxFor::ThisComputer);
    c_.display.setEnabled(Ctl::Save, true);
  }
  game_.Mode = game_.SavedMode;
}

void SavePanel::back() {
  c_.display.setShown(Ctl::Saod, false);
  c_.display.setEnabled(Ctl::Save, true);
  close();
  game_.Mode = game_.SavedMode;
}

}  // namespace kalvo
