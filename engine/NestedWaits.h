#pragma once
// The places where other handlers run inside a handler: the wait for the
// typewriter, which takes clicks and timer ticks, and every message box,
// under which the timers keep ticking. The busy modes keep such nested
// handlers away from the game; a few handlers change the whole game and must
// never run nested at all, and say so with expectTopLevel.

#include <stdexcept>
#include <string>

namespace kalvo {

class NestedWaits {
 public:
  // One open wait, for the lifetime of the object.
  class Scope {
   public:
    explicit Scope(NestedWaits& waits) : waits_(waits) { ++waits_.depth_; }
    ~Scope() { --waits_.depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    NestedWaits& waits_;
  };

  // How many waits are open below the running handler.
  int depth() const { return depth_; }

 private:
  int depth_ = 0;
};

// A handler that must run alone ran inside a wait: a fault of the program,
// never of the player, so it is not caught and shown like a file error.
class NestedHandlerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Debug builds stop at a handler that runs nested when it must not; release
// builds trust the busy modes.
inline void expectTopLevel([[maybe_unused]] const NestedWaits& waits,
                           [[maybe_unused]] const char* handler) {
#ifndef NDEBUG
  if (waits.depth() > 0)
    throw NestedHandlerError(std::string(handler) + " runs inside a wait of depth " +
                             std::to_string(waits.depth()));
#endif
}

}  // namespace kalvo
