#pragma once
// Seats played from other computers, as the game sees them: it offers the
// seats, asks whether each is taken and shows where to join. The network
// itself lives in the layer above; the game stays free of it.

#include <string>
#include <vector>

namespace kalvo {

// A seat offered to a player at another computer, who chooses it by name.
struct OfferedSeat {
  int seat = 0;  // 1..8
  std::string name;
  friend bool operator==(const OfferedSeat&, const OfferedSeat&) = default;
};

class NetworkSeats {
 public:
  virtual ~NetworkSeats() = default;

  // Opens these seats to players at other computers, in place of any
  // offered before; false with a Russian reason when no one can join.
  virtual bool offer(const std::vector<OfferedSeat>& seats, std::string& error) = 0;
  // A player sits at the seat now.
  virtual bool taken(int seat) const = 0;
  // The seat's player was there and dropped: the game waits for him.
  virtual bool waited(int seat) const = 0;
  // A player without the seat's token asks for a dropped player's seat: the
  // seat he asks for, 0 when no one asks. He has it only when the host
  // agrees (admit), and is turned away otherwise.
  virtual int asked() const = 0;
  virtual void admit(int seat, bool yes) = 0;
  // The program was started to host: a loaded game offers its human seats.
  virtual bool hosting() const = 0;
  // Where to join and with which code: "адрес HOST:PORT код CODE".
  virtual std::string invitation() const = 0;
  // The join code alone, short enough for the console.
  virtual std::string code() const = 0;
};

}  // namespace kalvo
