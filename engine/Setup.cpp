// From the start key to the first move: the number of players, the setup
// panel (SetupPanel.h), and the opening of the game it sets up; and the start
// of a game read from the save panel or kept from an interrupted run.

#include <initializer_list>

#include "Numbers.h"
#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

namespace {

void enableKeys(Display& display, std::initializer_list<Ctl> keys) {
  for (Ctl key : keys) display.setEnabled(key, true);
}

// A game is being started or loaded: the music keys, the joke, the digits
// that enter a number of players, Yes and erase.
void enableStartKeys(Display& display) {
  enableKeys(display, {Ctl::Next, Ctl::Mute, Ctl::Cucumber, Ctl::K2, Ctl::K3, Ctl::K4, Ctl::K5,
                       Ctl::K6, Ctl::K7, Ctl::K8, Ctl::Yes, Ctl::Rst});
}

// The game runs: saving, the other digits and No.
void enablePlayKeys(Display& display) {
  enableKeys(display, {Ctl::Save, Ctl::K1, Ctl::K9, Ctl::K0, Ctl::No});
}

}  // namespace

// The notebook, drawn as small as it may be, must fit into the screen's
// work area, or part of it cannot be seen: the player is told what size it
// needs and may leave, but Enter (No) goes on with the game.
void TMain::OnnClick() {
  Display& display = context_.display;
  const WorkArea area = display.workArea();
  if (area.width < SmallestWindowWidth || area.height < SmallestWindowHeight) {
    const Answer answer =
        context_.ask("Окно игры не помещается на экране:\rему нужно " +
                decimal(SmallestWindowWidth) + "х" + decimal(SmallestWindowHeight) +
                " точек, а свободно\rтолько " + decimal(area.width) +
                "х" + decimal(area.height) + ".\r\r      Выйти из игры ?",
            BoxKind::Warning, BoxFor::ThisComputer);
    if (answer == Answer::Yes) {
      leaveGame();
      return;
    }
  }
  // The board picture is read before anything changes: a picture that cannot
  // be read leaves the start key and the load panel as they were.
  display.loadPicture(Ctl::Tablo, "Graph\\Tablo.bmp");
  display.setEnabled(Ctl::Onn, false);
  game_.Mode = mode::MainMenu;
  rooms_->music.startFirstTrack();
  enableStartKeys(display);
  rooms_->console.say("Сколько игроков ? (2-8)");
  game_.Mode = mode::HowPlayers;
}

// The setup panel has taken the players: the first move is the first
// player's, and the game is kept from its start.
void TMain::startNewGame() {
  Display& display = context_.display;
  game_.CurPlayer = 1;
  rooms_->console.say("");
  enablePlayKeys(display);
  for (int firm = 1; firm <= FirmCount; ++firm)
    display.setText(firmButton(firm), game_.FirmNames[firm].str());
  game_.Mode = mode::Move1;
  game_.PressedFirm = 0;
  game_.MoveNo = 1;
  rooms_->setup.close();
  rooms_->board.showMoveCounter();
  display.setTimerRunning(Ctl::Clndr, true);
  rooms_->newspaper.gameOpened("Торги открыты");
  rooms_->keeper.keepMove(game_, context_);  // from the start of the first move
}

// A game read from the save panel: the music and the keys of a game that runs,
// then the panel closes and the game goes on at the move it was saved at.
void TMain::startLoadedGame() {
  Display& display = context_.display;
  rooms_->music.startFirstTrack();
  enableStartKeys(display);
  display.setShown(Ctl::Mon, true);
  enablePlayKeys(display);
  if (game_.Mode == mode::Load) rooms_->savePanel.close();
  display.setTimerRunning(Ctl::Clndr, true);
  game_.Mode = mode::Move1;
  rooms_->newspaper.gameOpened("Торги продолжаются");
  rooms_->keeper.keepMove(game_, context_);
  rooms_->remoteSeats.offerLoadedHumans();
}

}  // namespace kalvo
