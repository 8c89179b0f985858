#pragma once
// The time the network game goes by: a steady clock and alarms on it, for
// the time limits of joining, the wait for the host's decision, the pings,
// the lock-outs after wrong codes and the paces of both sides. The
// program's clock is the system's (SystemClock.h); a test's stands still
// until the test moves it, so that a time limit runs out without anyone
// waiting for it.

#include <chrono>
#include <functional>
#include <memory>

namespace kalvo::net {

class Clock {
 public:
  using Ms = std::chrono::milliseconds;

  // Rings once when its time comes, from the event loop, unless it is
  // stopped or destroyed before; it may be destroyed while it rings.
  class Alarm {
   public:
    virtual ~Alarm() = default;
    // Rings `after` from now; set again, it rings only at the new time.
    virtual void set(Ms after) = 0;
    virtual void stop() = 0;
    virtual bool isSet() const = 0;
  };

  virtual ~Clock() = default;
  // The time since a moment fixed for the clock; it never goes back.
  virtual Ms now() const = 0;
  virtual std::unique_ptr<Alarm> alarm(std::function<void()> ring) = 0;
};

}  // namespace kalvo::net
