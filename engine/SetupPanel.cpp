#include "SetupPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Numbers.h"

namespace kalvo {

namespace {
// The third item of a seat's group, when the game can be played over the
// network: the seat's player sits at another computer.
constexpr std::string_view NetworkSeatItem = "По сети";
constexpr int NetworkSeatKind = 2;
}  // namespace

void SetupPanel::createRows() {
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    NewControl group = newControl({Ctl::PlayerKindGroup, seat});
    group.text = "Игрок " + decimal(seat);
    group.items = {std::string(ComputerName), " "};
    if (remoteSeats_.available()) group.items.push_back(std::string(NetworkSeatItem));
    group.shown = false;
    display_.create(group);

    NewControl edit = newControl({Ctl::PlayerNameEdit, seat});
    edit.text = "Имя игрока " + decimal(seat);
    edit.shown = false;
    display_.create(edit);
  }
}

void SetupPanel::takePlayerCount() {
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
  console_.stopTyping();
}

// Every seat shown must have its kind chosen. The records of the seats
// before the first unchosen one are written all the same; the next try
// writes them again. A seat played from another computer is a human's seat
// with the name typed for it; the game offers it before the setup goes.
bool SetupPanel::takePlayers() {
  console_.stopTyping();
  std::vector<int> remote;
  for (int seat = 1; seat <= game_.PlayerCount; ++seat) {
    const int kind = display_.chosenItem({Ctl::PlayerKindGroup, seat});
    if (kind < 0) return false;
    TPlayer& player = game_.Players[seat];
    player.Name = display_.text({Ctl::PlayerNameEdit, seat});
    player.IsComputer = kind == 0 ? 1 : 0;
    if (kind == 0) player.Name = ComputerName;
    if (kind == NetworkSeatKind) remote.push_back(seat);
    for (Int& shares : player.Shares) shares = StartShares;
    player.Rubles = StartRubles;
    player.Currency = 0;
  }
  return takeGameLength() && remoteSeats_.open(remote);
}

// The moves per player and the typing speed. A number of moves that is not
// a whole number, or a game too long to count, keeps the panel open and
// asks again; a speed outside 1..70 is brought into range, and one that is
// not a number leaves the typing speed as it is.
bool SetupPanel::takeGameLength() {
  const auto moves = readWholeNumber(display_.text(Ctl::Ma));
  const std::int64_t total = std::int64_t{game_.PlayerCount} * moves.value_or(0);
  if (!moves || total != static_cast<Int>(total)) {
    console_.say("Сколько ходов ?");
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

void SetupPanel::close() { display_.destroy(Ctl::Panel); }

}  // namespace kalvo
