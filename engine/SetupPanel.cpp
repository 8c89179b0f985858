#include "SetupPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LevelNames.h"
#include "Numbers.h"

namespace kalvo {

namespace {
// The third item of a seat's group, when the game can be played over the
// network: the seat's player sits at another computer.
constexpr std::string_view NetworkSeatItem = "По сети";
constexpr int ComputerKind = 0;
constexpr int NetworkSeatKind = 2;

// The order a click on the chosen computer steps through: up from the rule,
// then round from the beginner.
ComputerLevel nextLevel(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::Rule: return ComputerLevel::Strong;
    case ComputerLevel::Strong: return ComputerLevel::Beginner;
    case ComputerLevel::Beginner: break;
  }
  return ComputerLevel::Rule;
}

std::string rowCaption(int seat) { return "Игрок " + decimal(seat); }

}  // namespace

void SetupPanel::createRows() {
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    NewControl group = newControl({Ctl::PlayerKindGroup, seat});
    group.text = rowCaption(seat);
    group.items = {std::string(ComputerName), " "};
    if (remoteSeats_.available()) group.items.push_back(std::string(NetworkSeatItem));
    group.shown = false;
    display_.create(group);
    showRow(seat);

    NewControl edit = newControl({Ctl::PlayerNameEdit, seat});
    edit.text = "Имя игрока " + decimal(seat);
    edit.shown = false;
    display_.create(edit);
  }
}

void SetupPanel::kindClicked(int seat) {
  Row& row = rows_[seat];
  const int kind = display_.chosenItem({Ctl::PlayerKindGroup, seat});
  if (kind == ComputerKind && row.kind == ComputerKind) row.level = nextLevel(row.level);
  row.kind = kind;
  showRow(seat);
}

// The caption names the level of a computer chosen; the hint tells how to
// change it, and what it is.
void SetupPanel::showRow(int seat) {
  const Control group{Ctl::PlayerKindGroup, seat};
  const Row& row = rows_[seat];
  if (row.kind != ComputerKind) {
    display_.setText(group, rowCaption(seat));
    display_.setHint(group, "Кто играет за игрока " + decimal(seat) +
                                ". Уровень компьютера меняется, если щёлкнуть «Компьютер» ещё раз");
    return;
  }
  const std::string level(levelName(row.level));
  display_.setText(group, rowCaption(seat) + " (" + level + ")");
  display_.setHint(group, "Компьютер играет на уровне «" + level +
                              "». Щелчок по «Компьютер» ещё раз меняет уровень: новичок, обычный, "
                              "сильный");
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
// with the name typed for it; the game offers it before the setup goes. A
// computer seat plays at the level its row shows; any other seat, should
// the computer play it after all (by its name, or when its player drops),
// at the rule.
bool SetupPanel::takePlayers() {
  console_.stopTyping();
  std::vector<int> remote;
  for (int seat = 1; seat <= game_.PlayerCount; ++seat) {
    const int kind = display_.chosenItem({Ctl::PlayerKindGroup, seat});
    if (kind < 0) return false;
    TPlayer& player = game_.Players[seat];
    player.Name = display_.text({Ctl::PlayerNameEdit, seat});
    player.IsComputer = kind == ComputerKind ? 1 : 0;
    if (kind == ComputerKind) player.Name = ComputerName;
    game_.Levels[seat] = kind == ComputerKind ? rows_[seat].level : ComputerLevel::Rule;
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
