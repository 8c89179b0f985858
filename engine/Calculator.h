#pragma once
// The pocket calculator: whole numbers typed in, one pending operation, and
// a transfer of its value onto the console. Its entry is the text of its
// display itself.

#include <optional>

#include "GameContext.h"

namespace kalvo {

// The calculator's pending operation, CalcOp.
enum CalcOperation : Byte { CalcPlus = 1, CalcMinus = 2, CalcTimes = 3, CalcDividedBy = 4 };

class Calculator {
 public:
  // The stored operand, the last result and the pending operation.
  struct State {
    double CalcAcc = 0;
    double CalcResult = 0;
    Byte CalcOp = CalcDividedBy;
  };

  explicit Calculator(const GameContext& context) : c_(context) {}

  const State& state() const { return state_; }

  void showOrHide();
  void digit(int d);
  void clear();
  void operation(Byte operation);
  void result();
  void transfer();

 private:
  std::optional<double> entry();

  const GameContext& c_;
  State state_;
};

}  // namespace kalvo
