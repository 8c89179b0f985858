// Saving a game into a named slot and loading it again before a new game.

#include <gtest/gtest.h>

#include <filesystem>

#include "FileSizeLimit.h"
#include "GameFixture.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

// Each test drives the panel only through clicks and typing on the fake display, then checks the
// game state, the display and the save file in the fixture's folder; the helpers assert each
// click, so a click the display refuses fails the test at once.
class SavePanel : public GameFixture {
 protected:
  // The same key opens the panel for loading before a game and for saving during one, as the first
  // two tests show by the modes "load" and "save".
  void openPanel() { ASSERT_TRUE(display.click(Ctl::Save)); }
  void pick(int slot) { ASSERT_TRUE(display.click({Ctl::SlotButton, slot})); }
  // Carries out the panel's action, load or save, on the slot picked last.
  void act() { ASSERT_TRUE(display.click(Ctl::SaodChange)); }

  // A game in its first move with Анна's holdings changed, saved in `slot`.
  void saveAGame(int slot, const std::string& name) {
    // A computer in the middle seat puts a computer flag into the saved file for player 2, which
    // SavesIntoANamedSlot reads back.
    setUpGame({"Анна", Computer, "Вера"});
    // An interval of 250 stands apart from the one the game sets, so a load can prove it was saved
    // and restored through Timer2.
    display.setTimerInterval(Ctl::Timer2, 250);
    // One tick starts Анна's move and leaves the mode at "guess1", the mode a save must come back
    // to.
    nextTick();
    // Set straight in the state rather than played, so each saved value is one no game would give
    // by chance: 42 shares, a rate of 270, move 7.
    game().Players[1].Shares[2] = 42;
    game().Rates[4].Rate = 270;
    game().MoveNo = 7;
    openPanel();
    pick(slot);
    // The slot is picked before its name is typed, and the name is typed before the action.
    display.type({Ctl::SlotEdit, slot}, name);
    act();
  }
};

TEST_F(SavePanel, OpensForLoadingBeforeAGameExists) {
  openPanel();
  EXPECT_EQ(game().Mode, "load");
  EXPECT_EQ(game().SavedMode, "begin");
  EXPECT_TRUE(display.isShown(Ctl::Saod));
  EXPECT_EQ(display.state(Ctl::SaodIm).picture, "Graph\\Saod.jpg");
  EXPECT_EQ(display.text(Ctl::SaodChange), "ЗАГРУЗИТЬ");
  // Save stays disabled while the panel is open, so the panel cannot be opened over itself.
  EXPECT_FALSE(display.isEnabled(Ctl::Save));
  EXPECT_EQ(display.state({Ctl::SlotButton, 5}).place, (Rect{193, 63, 13, 13}));
  EXPECT_EQ(display.state({Ctl::SlotButton, 4}).place, (Rect{38, 214, 13, 13}));
  EXPECT_FALSE(display.exists({Ctl::SlotEdit, 1})) << "no file: no names";
  act();  // nothing chosen: nothing happens
  EXPECT_EQ(game().Mode, "load");
  // Back returns to the mode kept in SavedMode and takes the slot buttons away again.
  ASSERT_TRUE(display.click(Ctl::Back));
  EXPECT_EQ(game().Mode, "begin");
  EXPECT_FALSE(display.isShown(Ctl::Saod));
  EXPECT_FALSE(display.exists({Ctl::SlotButton, 1}));
  EXPECT_TRUE(display.isEnabled(Ctl::Save));
}

TEST_F(SavePanel, SavesIntoANamedSlot) {
  // The typed name ends in " №1", which the stored name lacks, as the slotName check below shows.
  saveAGame(5, "Моя партия №1");
  EXPECT_EQ(game().Mode, "guess1") << "the game goes on where it was";
  EXPECT_FALSE(display.isShown(Ctl::Saod));
  EXPECT_FALSE(display.exists({Ctl::SlotEdit, 5}));
  EXPECT_FALSE(display.isEnabled(Ctl::Save)) << "until the next turn pass";
  // An exact size catches any change in what a save writes.
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "saved.kvf"), 4688u);
  const TSaveFile file = TSaveFile::readFile(folder.folders());
  EXPECT_EQ(file.slotName(5), "Моя партия");
  const SavedGame saved = file.loadSlot(5);
  EXPECT_EQ(saved.playerCount, 3);
  EXPECT_EQ(saved.curPlayer, 1);
  EXPECT_EQ(saved.moveNo, 7);
  EXPECT_EQ(saved.typingInterval, 250);
  EXPECT_EQ(saved.players[1].Shares[2], 42);
  EXPECT_EQ(saved.players[2].IsComputer, 1);
  EXPECT_EQ(saved.rates[4], 270);
}

TEST_F(SavePanel, TheSavePanelOffersEverySlot) {
  setUpGame({"Анна", "Борис"});
  openPanel();
  EXPECT_EQ(game().Mode, "save");
  EXPECT_EQ(display.text(Ctl::SaodChange), "СОХРАНИТЬ");
  // When saving, all eight slots get the same default name and stay editable.
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(display.text({Ctl::SlotEdit, slot}), "имя сохр");
    EXPECT_FALSE(display.state({Ctl::SlotEdit, slot}).readOnly);
  }
  EXPECT_EQ(display.state({Ctl::SlotEdit, 7}).place, (Rect{232, 168, 89, 20}));
  // A name emptied by the player makes the slot unusable for saving, while the untouched default
  // of slot 3 is saved as it stands.
  display.type({Ctl::SlotEdit, 2}, "");
  pick(2);
  act();  // an emptied name: nothing happens
  EXPECT_EQ(game().Mode, "save");
  pick(3);
  act();
  EXPECT_EQ(TSaveFile::readFile(folder.folders()).slotName(3), "имя сохр");
}

TEST_F(SavePanel, ALoadStartsTheSavedPlayersMove) {
  saveAGame(2, "Вечер");
  // The whole file is kept so that the end of the test can show loading writes nothing.
  const std::string file = folder.read("saved.kvf");

  // Another run of the program in the same folder.
  FakeGame next{folder.folders()};
  // A draw is queued for the new run's start-up, whose firm names the load must then replace with
  // the saved ones.
  next.random.queue({3});
  next.startUp();
  FakeDisplay& d = next.display;
  FakeAudio& a = next.audio;
  TMain& m = next.main;
  ASSERT_TRUE(d.click(Ctl::Save));
  // When loading, only slots that hold a game get a name field, and it cannot be edited.
  ASSERT_TRUE(d.exists({Ctl::SlotEdit, 2}));
  EXPECT_TRUE(d.state({Ctl::SlotEdit, 2}).readOnly);
  EXPECT_EQ(d.text({Ctl::SlotEdit, 2}), "Вечер");
  EXPECT_FALSE(d.exists({Ctl::SlotEdit, 1}));
  ASSERT_TRUE(d.click({Ctl::SlotButton, 2}));
  ASSERT_TRUE(d.click({Ctl::SlotButton, 2}));  // a second press keeps it down
  ASSERT_TRUE(d.click(Ctl::SaodChange));

  const GameState& g = m.game();
  EXPECT_EQ(g.Mode, "move.1");
  EXPECT_EQ(g.PlayerCount, 3);
  EXPECT_EQ(g.CurPlayer, 1);
  EXPECT_EQ(g.TotalMoves, 105);
  EXPECT_EQ(d.text(Ctl::Con), "Ход 7 из 105");
  EXPECT_EQ(g.Players[1].Shares[2], 42);
  EXPECT_EQ(g.Rates[4].Rate, 270);
  EXPECT_EQ(g.Rates[4].ShownRate, 270);
  EXPECT_EQ(g.FirmNames[1], "АО \"Фирма 1\"") << "the saved firms, not the new draw";
  EXPECT_EQ(d.text(Ctl::Fir1), "АО \"Фирма 1\"");
  EXPECT_EQ(g.AiBuyRate[2][1], 100);
  EXPECT_EQ(d.timerInterval(Ctl::Timer2), 250);
  EXPECT_FALSE(d.exists(Ctl::Panel));
  EXPECT_FALSE(d.isEnabled(Ctl::Onn));
  EXPECT_TRUE(d.timerRunning(Ctl::Clndr));
  EXPECT_EQ(a.opened(), std::vector<std::string>{"Audio\\1.wav"});
  for (Ctl key : {Ctl::K0, Ctl::K5, Ctl::K9, Ctl::Yes, Ctl::No, Ctl::Save, Ctl::Cucumber})
    EXPECT_TRUE(d.isEnabled(key)) << ctlName(key);
  EXPECT_TRUE(d.isShown(Ctl::Mon));
  EXPECT_FALSE(d.isShown(Ctl::Saod));
  EXPECT_EQ(folder.read("saved.kvf"), file) << "loading writes nothing";
}

TEST_F(SavePanel, ARefusedSlotChangesNothing) {
  saveAGame(1, "Плохая");
  std::string bytes = folder.read("saved.kvf");
  bytes[1160] = 99;  // the first rate becomes 355: not a rate in play
  bytes[1161] = 1;
  folder.write("saved.kvf", bytes);

  FakeGame next{folder.folders()};
  next.startUp();
  FakeDisplay& d = next.display;
  TMain& m = next.main;
  // These clicks go unchecked, since the refused load is judged by what it leaves behind.
  d.click(Ctl::Save);
  d.click({Ctl::SlotButton, 1});
  d.click(Ctl::SaodChange);
  ASSERT_EQ(d.errors().size(), 1u);
  EXPECT_NE(d.errors()[0].find("повреждена"), std::string::npos) << d.errors()[0];
  EXPECT_EQ(m.game().Mode, "load");
  EXPECT_TRUE(d.isShown(Ctl::Saod));
  EXPECT_TRUE(d.isEnabled(Ctl::Back));
  EXPECT_TRUE(d.exists(Ctl::Panel));
  // No player was taken from the refused slot.
  EXPECT_EQ(m.game().PlayerCount, 0);
  d.click(Ctl::Back);
  EXPECT_EQ(m.game().Mode, "begin");
}

TEST_F(SavePanel, AShortFileIsReportedAndThePanelStaysUsable) {
  folder.write("saved.kvf", "too short");
  openPanel();
  ASSERT_EQ(display.errors().size(), 1u);
  // The report names the file, yet all eight slot buttons still appear, only without names.
  EXPECT_NE(display.errors()[0].find("saved.kvf"), std::string::npos);
  EXPECT_TRUE(display.isShown(Ctl::Saod));
  EXPECT_TRUE(display.exists({Ctl::SlotButton, 8}));
  EXPECT_FALSE(display.exists({Ctl::SlotEdit, 1}));
  display.click(Ctl::Back);
  EXPECT_EQ(game().Mode, "begin");
}

TEST_F(SavePanel, AFailedSaveKeepsTheOldFileAndTheGame) {
  saveAGame(1, "Первая");
  const std::string before = folder.read("saved.kvf");
  // saveAGame leaves the move in "guess1" with Save disabled; setting the mode and enabling Save
  // here opens the panel again without playing on.
  game().Mode = mode::Move1;
  display.setEnabled(Ctl::Save, true);
  openPanel();
  pick(4);
  {
    // The limit lives only in this block, so it covers the save alone and is lifted before the
    // file is read back.
    const FileSizeLimit fullDisk(1000);  // the new file cannot be written whole
    act();
  }
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(game().Mode, "move.1") << "the mode comes back";
  EXPECT_FALSE(display.isShown(Ctl::Saod));
  EXPECT_TRUE(display.isEnabled(Ctl::Save)) << "free for another try";
  EXPECT_EQ(folder.read("saved.kvf"), before);
}

TEST_F(SavePanel, ABrokenPanelPictureLeavesTheMoveWhereItWas) {
  setUpGame({"Анна", "Борис"});
  nextTick();
  // Only the panel's picture fails, so the panel never opens and the game keeps its keys.
  display.failFile("Graph\\Saod.jpg");
  openPanel();
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_NE(display.errors()[0].find("Saod.jpg"), std::string::npos);
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_FALSE(display.isShown(Ctl::Saod));
  EXPECT_TRUE(display.isEnabled(Ctl::Save));
  // Yes after the failed open shows the move still answers as before.
  yes();
  EXPECT_EQ(game().Mode, "Whichsll") << "the move goes on";
}

// The start key fails on a broken board picture; the program must not then
// take itself for a running game and write an empty one over a saved slot.
TEST_F(SavePanel, ABrokenBoardPictureAtTheStartKeepsTheSavedGames) {
  saveAGame(3, "Храни");
  const std::string before = folder.read("saved.kvf");

  FakeGame next{folder.folders()};
  next.startUp();
  FakeDisplay& d = next.display;
  GameState& g = next.main.game();
  // A broken board picture is injected into the new run only, after the first run's save, so the
  // kept file holds a real game to protect.
  d.failFile("Graph\\Tablo.bmp");
  ASSERT_TRUE(d.click(Ctl::Onn));
  ASSERT_EQ(d.errors().size(), 1u);
  EXPECT_EQ(g.Mode, "begin");
  EXPECT_TRUE(d.isEnabled(Ctl::Onn)) << "the start can be tried again";
  ASSERT_TRUE(d.click(Ctl::Save));
  EXPECT_EQ(g.Mode, "load");
  ASSERT_TRUE(d.click({Ctl::SlotButton, 3}));
  ASSERT_TRUE(d.click(Ctl::SaodChange));
  // The load fails the same way as the start, leaving no players and the panel with its Back key.
  EXPECT_EQ(d.errors().size(), 2u) << "the load needs the board picture too";
  EXPECT_EQ(g.Mode, "load");
  EXPECT_EQ(g.PlayerCount, 0);
  EXPECT_TRUE(d.exists(Ctl::Panel));
  ASSERT_TRUE(d.click(Ctl::Back));
  EXPECT_EQ(g.Mode, "begin");

  g.Mode = mode::MainMenu;  // no game, whatever the mode says
  ASSERT_TRUE(d.click(Ctl::Save));
  EXPECT_FALSE(d.isShown(Ctl::Saod));
  EXPECT_EQ(g.Mode, "mainmenu");
  // The unchanged file shows that the Save click wrote no empty game over slot 3.
  EXPECT_EQ(folder.read("saved.kvf"), before);
}

TEST_F(SavePanel, ASaveOverABiggerGameKeepsItsOtherPlayers) {
  saveAGame(6, "Восемь");  // three players
  TSaveFile file = TSaveFile::readFile(folder.folders());
  // A copy of the live game widened to eight named players is written into slot 6 through
  // TSaveFile, bypassing the panel.
  GameState eight = game();
  eight.PlayerCount = 8;
  for (int p = 1; p <= 8; ++p) eight.Players[p].Name = "Игрок " + std::to_string(p);
  file.storeSlot(6, "Восемь", eight, 100);
  file.writeFile(folder.folders());

  // As in AFailedSaveKeepsTheOldFileAndTheGame, this brings back a mode and a Save key from which
  // the panel opens for saving.
  game().Mode = mode::Move1;
  display.setEnabled(Ctl::Save, true);
  openPanel();
  pick(6);
  act();
  // The panel's save writes the live three-player game back into slot 6.
  const SavedGame saved = TSaveFile::readFile(folder.folders()).loadSlot(6);
  EXPECT_EQ(saved.playerCount, 3);
  // The range is compared with the bytes written before the panel's save, so any change the
  // three-player save made there would show.
  EXPECT_EQ(TSaveFile::readFile(folder.folders()).bytes().substr(1352 + 416 * 5 + 52 * 3, 52 * 5),
            file.bytes().substr(1352 + 416 * 5 + 52 * 3, 52 * 5))
      << "players 4..8 of the slot stay as they were";
}

}  // namespace
}  // namespace kalvo::test
