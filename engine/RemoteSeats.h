#pragma once
// The seats played from other computers in this game: offered when the
// setup or a loaded game names them, waited for before the first move, and
// a dropped player's seat waited for until he is back or the host hands it
// to the computer. Without a network (no NetworkSeats) there are none.

#include <string>
#include <vector>

#include "Console.h"
#include "GameContext.h"
#include "NetworkSeats.h"

namespace kalvo {

class RemoteSeats {
 public:
  // Move-clock ticks a dropped player's seat waits before the host is asked
  // whether the computer takes it: half a minute at 2.5 s a tick.
  static constexpr int TicksBeforeHandOver = 12;

  RemoteSeats(const GameContext& context, Console& console) : c_(context), console_(console) {}

  void setNetwork(NetworkSeats* network) { network_ = network; }
  bool available() const { return network_ != nullptr; }
  bool hosting() const { return network_ && network_->hosting(); }

  // Offers the seats and tells the host where to join; false, with the reason
  // shown, when they cannot be offered. No seats: nothing is offered.
  bool open(const std::vector<int>& seats);
  // The host names the human seats of a loaded game that play from afar.
  void offerLoadedHumans();
  bool isRemote(int seat) const;

  // Asked at each tick of the move clock before a move starts: true while the
  // move must wait, for the players to join or a dropped player to return.
  bool holdsMoves();

 private:
  bool everySeatTaken() const;
  bool holdsForDrop(int seat);
  void handToComputer(int seat);
  void show(const std::string& line);

  const GameContext& c_;
  Console& console_;
  NetworkSeats* network_ = nullptr;
  std::vector<int> seats_;
  bool gathering_ = false;  // before the first move: not every seat taken yet
  int dropTicks_ = 0;
  std::string shown_;
};

}  // namespace kalvo
