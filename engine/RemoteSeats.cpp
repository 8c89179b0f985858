#include "RemoteSeats.h"

#include <algorithm>

#include "Numbers.h"

namespace kalvo {

bool RemoteSeats::open(const std::vector<int>& seats) {
  if (!network_ || seats.empty()) return true;
  std::string error;
  if (!network_->offer(seats, error)) {
    c_.showError(error);
    return false;
  }
  seats_ = seats;
  gathering_ = true;
  dropTicks_ = 0;
  c_.tell("Игроки за другими компьютерами входят в игру так:\r" + network_->invitation());
  return true;
}

void RemoteSeats::offerLoadedHumans() {
  if (!hosting()) return;
  std::vector<int> seats;
  for (int seat = 1; seat <= c_.game.PlayerCount; ++seat) {
    const TPlayer& player = c_.game.Players[seat];
    if (player.Name == ComputerName) continue;
    if (c_.ask("Игрок " + player.Name.str() + " играет за другим компьютером ?",
               BoxKind::Confirmation) == Answer::Yes)
      seats.push_back(seat);
  }
  open(seats);
}

bool RemoteSeats::isRemote(int seat) const {
  return std::find(seats_.begin(), seats_.end(), seat) != seats_.end();
}

bool RemoteSeats::everySeatTaken() const {
  return std::all_of(seats_.begin(), seats_.end(), [&](int s) { return network_->taken(s); });
}

bool RemoteSeats::holdsMoves() {
  if (!network_ || seats_.empty()) return false;
  if (gathering_) {
    if (!everySeatTaken()) {
      show("Ждём игроков, код " + network_->code());
      return true;
    }
    gathering_ = false;
    show("");
  }
  return holdsForDrop(c_.game.CurPlayer);
}

// The player to move dropped: his move waits. After a while the host may
// give the seat to the computer, which plays it from then on.
bool RemoteSeats::holdsForDrop(int seat) {
  if (!isRemote(seat) || network_->taken(seat)) {
    if (dropTicks_ > 0) show("");
    dropTicks_ = 0;
    return false;
  }
  const std::string name = c_.game.Players[seat].Name.str();
  show("Ждём игрока " + name);
  if (++dropTicks_ < TicksBeforeHandOver) return true;
  dropTicks_ = 0;
  if (c_.ask("Игрок " + name + " отключился.\rПередать его место компьютеру ?",
             BoxKind::Confirmation) != Answer::Yes)
    return true;
  handToComputer(seat);
  show("");
  return false;
}

// The move cycle decides by the name: the seat is the computer's now.
void RemoteSeats::handToComputer(int seat) {
  TPlayer& player = c_.game.Players[seat];
  player.Name = ComputerName;
  player.IsComputer = 1;
  std::erase(seats_, seat);
  std::string error;
  if (!network_->offer(seats_, error)) c_.showError(error);
}

void RemoteSeats::show(const std::string& line) {
  if (line == shown_) return;
  shown_ = line;
  console_.say(line);
}

}  // namespace kalvo
