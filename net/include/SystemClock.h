#pragma once
// The system's steady clock, with alarms on the event loop's timers: the
// clock of the network game in the program.

#include "Clock.h"

namespace kalvo::net {

class SystemClock : public Clock {
 public:
  Ms now() const override;
  std::unique_ptr<Alarm> alarm(std::function<void()> ring) override;
};

// One for the whole program.
Clock& systemClock();

}  // namespace kalvo::net
