#include "RemoteSeats.h"

#include <algorithm>


namespace kalvo {

bool RemoteSeats::open(const std::vector<int>& seats) {
  if (!network_ || seats.empty()) return true;
  std::string error;
  if (!network_->offer(offered(seats), error)) {
    c_.showError(error, BoxFor::ThisComputer);
    return false;
  }
  seats_ = seats;
  gathering_ = true;
  dropTicks_ = 0;
  c_.tell("Игроки за другими компьютерами входят в игру так:\r" + network_->invitation(),
          BoxFor::ThisComputer);
  return true;
}

void RemoteSeats::offerLoadedHumans() {
  if (!hosting()) return;
  std::vector<int> seats;
  for (int seat = 1; seat <= game_.PlayerCount; ++seat) {
    const TPlayer& player = game_.Players[seat];
    if (player.Name == ComputerName) continue;
    if (c_.ask("Игрок " + player.Name.str() + " играет за другим компьютером ?",
               BoxKind::Confirmation, BoxFor::ThisComputer) == Answer::Yes)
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

RemoteSeats::Turn RemoteSeats::watch() {
  if (!network_ || seats_.empty()) return Turn::Play;
  answerAsk();
  if (!mode::seatPlays(game_.Mode.str())) return Turn::Play;
  if (gathering_) {
    if (!everySeatTaken()) {
      // The code alone fits the console; the host's box and the command
      // line gave the whole invitation.
      showWaiting("Код игры " + network_->code(), "Ждём игроков");
      return Turn::Wait;
    }
    gathering_ = false;
    stopWaiting();
  }
  return watchDrop(game_.CurPlayer);
}

// A player without the token asks for a dropped player's seat: only the
// host may give it away.
void RemoteSeats::answerAsk() {
  const int seat = network_->asked();
  if (seat == 0) return;
  const Answer answer =
      c_.ask("Игрок за другим компьютером просит место игрока " +
                 game_.Players[seat].Name.str() + ",\rкоторый отключился.\rОтдать ему это место ?",
             BoxKind::Warning, BoxFor::ThisComputer);
  network_->admit(seat, answer == Answer::Yes);
}

// The player to move dropped, before or during his move: the move waits
// where it stands. After a while the host may give the seat to the
// computer, which plays it from then on.
RemoteSeats::Turn RemoteSeats::watchDrop(int seat) {
  if (!isRemote(seat) || network_->taken(seat)) {
    stopWaiting();
    dropTicks_ = 0;
    return Turn::Play;
  }
  const std::string name = game_.Players[seat].Name.str();
  showWaiting("Ждём игрока " + name, "Ходит " + name);
  if (++dropTicks_ < TicksBeforeHandOver) return Turn::Wait;
  dropTicks_ = 0;
  if (c_.ask("Игрок " + name + " отключился.\rПередать его место компьютеру ?",
             BoxKind::Confirmation, BoxFor::ThisComputer) != Answer::Yes)
    return Turn::Wait;
  // He may have come back while the question was open.
  if (network_->taken(seat)) return Turn::Wait;
  handToComputer(seat);
  stopWaiting();
  return game_.Mode == mode::Move1 ? Turn::Play : Turn::ComputerTakesOver;
}

// The move cycle decides by the name: the seat is the computer's now.
void RemoteSeats::handToComputer(int seat) {
  TPlayer& player = game_.Players[seat];
  player.Name = ComputerName;
  player.IsComputer = 1;
  std::erase(seats_, seat);
  std::string error;
  if (!network_->offer(offered(seats_), error)) c_.showError(error, BoxFor::ThisComputer);
}

// Each seat under its player's name, by which a joiner chooses it.
std::vector<OfferedSeat> RemoteSeats::offered(const std::vector<int>& seats) const {
  std::vector<OfferedSeat> named;
  for (int seat : seats) named.push_back({seat, game_.Players[seat].Name.str()});
  return named;
}

// The console and the line naming who moves tell what the game waits for;
// what they said before comes back when the wait is over.
void RemoteSeats::showWaiting(const std::string& line, const std::string& whoMoves) {
  if (waiting_ && line == shown_) return;
  if (!waiting_) {
    heldLine_ = game_.ConsoleLine.str();
    heldWhoMoves_ = c_.display.text(Ctl::Whomove);
  }
  waiting_ = true;
  shown_ = line;
  console_.say(line);
  c_.display.setText(Ctl::Whomove, whoMoves);
}

void RemoteSeats::stopWaiting() {
  if (!waiting_) return;
  waiting_ = false;
  shown_.clear();
  console_.say(heldLine_);
  c_.display.setText(Ctl::Whomove, heldWhoMoves_);
}

}  // namespace kalvo
