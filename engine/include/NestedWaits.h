#pragma once
// The places where other handlers run inside a handler: the wait for the
// typewriter, which takes clicks and timer ticks, and every message box,
// under which the timers keep ticking. The busy modes keep such nested
// handlers away from the game; a few handlers change the whole game and must
// never run nested at all, and say so with expectTopLevel.
//
// Leaving the game is final, and may begin inside any wait (the exit key
// clicked under the typewriter, a quit signal while a box is open): every
// wait that ends after it stops the handler that waited, so that no handler
// goes on to change the game or write a file once the window is closing.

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

  void beginLeaving() { leaving_ = true; }
  bool leaving() const { return leaving_; }
  // Called as a wait ends: once leaving has begun, the handler that waited
  // stops here with GameLeft.
  void stopIfLeaving() const;

 private:
  int depth_ = 0;
  bool leaving_ = false;
};

// Ends the handlers that waited while the game was being left. It is no
// error and derives from no error class, so nothing but the handlers' guard
// catches it; the guard swallows it quietly.
class GameLeft {};

inline void NestedWaits::stopIfLeaving() const {
  if (leaving_) throw GameLeft();
}

// A handler that must run alone ran inside a wait: a fault of the program,
// never of the player, so it is not caught and shown like a file error.
class NestedHandlerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Every build stops at a handler that runs nested when it must not: the
// check costs one comparison, and a game changed under an open wait would
// go on wrong without a word.
inline void expectTopLevel(const NestedWaits& waits, const char* handler) {
  if (waits.depth() > 0)
    throw NestedHandlerError("Ошибка программы: вложенный обработчик (" + std::string(handler) +
                             " runs inside a wait of depth " + std::to_string(waits.depth()) +
                             ")");
}

}  // namespace kalvo
