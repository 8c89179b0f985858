// From the start key to the first move: the number of players, the setup
// panel with a row for each seat, the length of the game and the typing speed;
// and the start of a game read from the save panel.

#include <algorithm>
#include <string_view>
#include <vector>

#include "Numbers.h"
#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

namespace {
// The third item of a seat's group, when the game can be played over the
// network: the seat's player sits at another computer.
constexpr std::string_view NetworkSeatItem = "По сети";
constexpr int NetworkSeatKind = 2;
}  // namespace

void TMain::createSetupRows() {
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    NewControl group = newControl({Ctl::PlayerKindGroup, seat});
    group.text = "Игрок " + decimal(seat);
    group.items = {std::string(ComputerName), " "};
    if (rooms_->remoteSeats.available()) group.items.push_back(std::string(NetworkSeatItem));
    group.shown = false;
    display_.create(group);

    NewControl edit = newControl({Ctl::PlayerNameEdit, seat});
    edit.text = "Имя игрока " + decimal(seat);
    edit.shown = false;
    display_.create(edit);
  }
}

void TMain::enableKeys(std::initializer_list<Ctl> keys) {
  for (Ctl key : keys) display_.setEnabled(key, true);
}

// A game is being started or loaded: the music keys, the joke, the digits
// that enter a number of players, Yes and erase.
void TMain::enableStartKeys() {
  enableKeys({Ctl::Next, Ctl::Mute, Ctl::Cucumber, Ctl::K2, Ctl::K3, Ctl::K4, Ctl::K5, Ctl::K6,
              Ctl::K7, Ctl::K8, Ctl::Yes, Ctl::Rst});
}

// The game runs: saving, the other digits and No.
void TMain::enablePlayKeys() { enableKeys({Ctl::Save, Ctl::K1, Ctl::K9, Ctl::K0, Ctl::No}); }

// The whole window must fit into the screen's work area, or part of the
// notebook cannot be seen: the player is told what size it needs and may
// leave, but Enter (No) goes on with the game.
void TMain::OnnClick() {
  const WorkArea area = display_.workArea();
  if (area.width < WindowWidth || area.height < WindowHeight) {
    const Answer answer =
        context_.ask("Окно игры не помещается на экране:\rему нужно " + decimal(WindowWidth) + "х" +
                decimal(WindowHeight) + " точек, а свободно\rтолько " + decimal(area.width) +
                "х" + decimal(area.height) + ".\r\r      Выйти из игры ?",
            BoxKind::Warning, BoxFor::ThisComputer);
    if (answer == Answer::Yes) {
      leaveGame();
      return;
    }
  }
  // The board picture is read before anything changes: a picture that cannot
  // be read leaves the start key and the load panel as they were.
  display_.loadPicture(Ctl::Tablo, "Graph\\Tablo.bmp");
  display_.setEnabled(Ctl::Onn, false);
  game_.Mode = mode::MainMenu;
  rooms_->music.startFirstTrack();
  enableStartKeys();
  say("Сколько игроков ? (2-8)");
  game_.Mode = mode::HowPlayers;
}

// Yes in "Howpl": the number on the display, if it is one.
void TMain::takePlayerCount() {
  const auto n = readWholeNumber(display_.text(Ctl::Constext));
  if (!n) return;
  if (*n < 2 || *n > MaxPlayers) {
    display_.setText(Ctl::Constext, "Введите число от 2 до 8");
    return;
  }
  game_.PlayerCount = static_cast<Byte>(*n);
  display_.setEnabled(Ctl::Save, false);
  display_.setShown(Ctl::Panel, true);
  display_.setShown(Ctl::Mon, true);
  for (int seat = 1; seat <= game_.PlayerCount; ++seat) {
    display_.setShown({Ctl::PlayerKindGroup, seat}, true);
    display_.setShown({Ctl::PlayerNameEdit, seat}, true);
  }
  game_.Mode = mode::EnterPlayers;
  game_.Typing = 0;
}

// Yes in "EntPl": every seat shown must have its kind chosen. The records of
// the seats before the first unchosen one are written all the same; the next
// try writes them again. A seat played from another computer is a human's
// seat with the name typed for it; the game offers it before the setup goes.
void TMain::takePlayers() {
  game_.Typing = 0;
  std::vector<int> remote;
  for (int seat = 1; seat <= game_.PlayerCount; ++seat) {
    const int kind = display_.chosenItem({Ctl::PlayerKindGroup, seat});
    if (kind < 0) return;
    TPlayer& player = game_.Players[seat];
    player.Name = display_.text({Ctl::PlayerNameEdit, seat});
    player.IsComputer = kind == 0 ? 1 : 0;
    if (kind == 0) player.Name = ComputerName;
    if (kind == NetworkSeatKind) remote.push_back(seat);
    for (Int& shares : player.Shares) shares = StartShares;
    player.Rubles = StartRubles;
    player.Currency = 0;
  }
  if (!takeGameLength()) return;
  if (!rooms_->remoteSeats.open(remote)) return;

  game_.CurPlayer = 1;
  say("");
  enablePlayKeys();
  for (int firm = 1; firm <= FirmCount; ++firm)
    display_.setText(firmButton(firm), game_.FirmNames[firm].str());
  game_.Mode = mode::Move1;
  game_.PressedFirm = 0;
  game_.MoveNo = 1;
  display_.destroy(Ctl::Panel);  // the setup cannot be shown again
  rooms_->board.showMoveCounter();
  display_.setTimerRunning(Ctl::Clndr, true);
  rooms_->newspaper.gameOpened("Торги открыты");
  keepGame();  // from the start of the first move
}

// The moves per player and the typing speed from the panel. A number of
// moves that is not a whole number, or a game too long to count, keeps the
// panel open and asks again; a speed outside 1..70 is brought into range, and
// one that is not a number leaves the typing speed as it is.
bool TMain::takeGameLength() {
  const auto moves = readWholeNumber(display_.text(Ctl::Ma));
  const std::int64_t total = std::int64_t{game_.PlayerCount} * moves.value_or(0);
  if (!moves || total != static_cast<Int>(total)) {
    say("Сколько ходов ?");
    return false;
  }
  game_.MovesPerPlayer = *moves;
  game_.TotalMoves = static_cast<Int>(total);
  if (const auto speed = readWholeNumber(display_.text(Ctl::Speed))) {
    const int units = std::clamp<Int>(*speed, LowestSpeed, HighestSpeed);
    display_.setTimerInterval(Ctl::Timer2, MillisecondsPerSpeedUnit * units);
  }
  return true;
}

// A game read from the save panel: the music and the keys of a game that runs,
// then the panel closes and the game goes on at the move it was saved at.
void TMain::startLoadedGame() {
  rooms_->music.startFirstTrack();
  enableStartKeys();
  display_.setShown(Ctl::Mon, true);
  enablePlayKeys();
  if (game_.Mode == mode::Load) rooms_->savePanel.close();
  display_.setTimerRunning(Ctl::Clndr, true);
  game_.Mode = mode::Move1;
  rooms_->newspaper.gameOpened("Торги продолжаются");
  keepGame();
  rooms_->remoteSeats.offerLoadedHumans();
}

}  // namespace kalvo
