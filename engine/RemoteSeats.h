#pragma once
// The seats played from other computers in this game: offered when the
// setup or a loaded game names them, waited for before the first move, and
// a dropped player's seat waited for, at any moment of his move, until he
// is back or the host hands it to the computer. Without a network (no
// NetworkSeats) there are none.

#include <string>
#include <vector>

#include "Console.h"
#include "GameContext.h"
#include "GameState.h"
#include "NetworkSeats.h"

namespace kalvo {

class RemoteSeats {
 public:
  // Move-clock ticks a dropped player's seat waits before the host is asked
  // whether the computer takes it: half a minute at 2.5 s a tick.
  static constexpr int TicksBeforeHandOver = 12;

  // What the move clock does after a look at the seats.
  enum class Turn {
    Play,              // the move starts or goes on as usual
    Wait,              // it waits for a player at another computer
    ComputerTakesOver  // the seat to move, in the middle of its move, is the computer's now
  };

  RemoteSeats(GameState& game, const GameContext& context, Console& console)
      : game_(game), c_(context), console_(console) {}

  void setNetwork(NetworkSeats* network) { network_ = network; }
  bool available() const { return network_ != nullptr; }
  bool hosting() const { return network_ && network_->hosting(); }

  // Offers the seats, each under its player's name, and tells the host where
  // to join; false, with the reason shown, when they cannot be offered. No
  // seats: nothing is offered.
  bool open(const std::vector<int>& seats);
  // The host names the human seats of a loaded game that play from afar.
  void offerLoadedHumans();
  bool isRemote(int seat) const;

  // Asked at each tick of the move clock, outside every wait. The host
  // answers a player who asks for a dropped player's seat; while a game is
  // in play, the moves wait until every seat has been taken, and the seat
  // to move waits, before or during its move, while its player is away.
  Turn watch();

 private:
  bool everySeatTaken() const;
  std::vector<OfferedSeat> offered(const std::vector<int>& seats) const;
  void answerAsk();
  Turn watchDrop(int seat);
  void handToComputer(int seat);
  void showWaiting(const std::string& line, const std::string& whoMoves);
  void stopWaiting();

  GameState& game_;
  const GameContext& c_;
  Console& console_;
  NetworkSeats* network_ = nullptr;
  std::vector<int> seats_;
  bool gathering_ = false;  // before the first move: not every seat taken yet
  int dropTicks_ = 0;
  bool waiting_ = false;     // a waiting line is on the console
  std::string shown_;        // the waiting line
  std::string heldLine_;     // the console's line it replaced, said again after
  std::string heldWhoMoves_;
};

}  // namespace kalvo
