#pragma once
// The pocket calculator: whole numbers typed in, one pending operation, and
// a transfer of its value onto the console. Its entry is the text of its
// display itself.

#include <optional>

#include "GameContext.h"

namespace kalvo {

class Calculator {
 public:
  explicit Calculator(const GameContext& context) : c_(context) {}

  void showOrHide();
  void digit(int d);
  void clear();
  void operation(Byte operation);
  void result();
  void transfer();

 private:
  std::optional<double> entry();

  const GameContext& c_;
};

}  // namespace kalvo
