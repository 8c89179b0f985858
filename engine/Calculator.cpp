#include "Calculator.h"

#include <cmath>
#include <limits>

#include "Numbers.h"

namespace kalvo {

namespace {

constexpr Ctl CalculatorParts[] = {Ctl::C0, Ctl::C1, Ctl::C2, Ctl::C3, Ctl::C4, Ctl::C5,
                                   Ctl::C6, Ctl::C7, Ctl::C8, Ctl::C9, Ctl::Cc, Ctl::Cd,
                                   Ctl::Cu, Ctl::Cm, Ctl::Cr, Ctl::Cp, Ctl::Cal, Ctl::LCD};

}  // namespace

// A pending operation survives hiding and showing.
void Calculator::showOrHide() {
  Display& display = c_.display;
  const bool shown = display.isShown(Ctl::Cal);
  for (Ctl part : CalculatorParts) display.setShown(part, !shown);
  if (!shown) display.setText(Ctl::LCD, "");
}

void Calculator::digit(int d) {
  c_.display.setText(Ctl::LCD, c_.display.text(Ctl::LCD) + static_cast<char>('0' + d));
}

void Calculator::clear() { c_.display.setText(Ctl::LCD, ""); }

// The number on the calculator's display; nothing when it is empty, and an
// error box when it holds what is no number (a value too large to hold).
std::optional<double> Calculator::entry() {
  const std::string shown = c_.display.text(Ctl::LCD);
  if (shown.empty()) return std::nullopt;
  const auto x = readCalculatorNumber(shown);
  if (!x) c_.showError("\"" + shown + "\" - не число");
  return x;
}

// An operation key stores the shown number as the first operand; a second
// key replaces it, there is no chaining.
void Calculator::operation(Byte operation) {
  const auto x = entry();
  if (!x) return;
  state_.CalcAcc = *x;
  state_.CalcOp = operation;
  c_.display.setText(Ctl::LCD, "");
}

// The operation stays after a result and the stored operand becomes 0, so
// equals again works on the result with 0.
void Calculator::result() {
  const auto x = entry();
  if (!x) return;
  const double acc = state_.CalcAcc;
  double r = 0;
  switch (state_.CalcOp) {
    case CalcPlus: r = *x + acc; break;
    case CalcMinus: r = acc - *x; break;
    case CalcTimes: r = *x * acc; break;
    default: r = *x == 0 ? 0 : acc / *x; break;
  }
  if (!std::isfinite(r)) {
    c_.showError("Переполнение при вычислении");
    return;
  }
  state_.CalcResult = r;
  c_.display.setText(Ctl::LCD, calculatorText(r));
  state_.CalcAcc = 0;
}

// Writes the whole part of the calculator's value onto the console display,
// where Yes reads it as if it had been typed; the console line is untouched.
void Calculator::transfer() {
  const auto value = readCalculatorNumber(c_.display.text(Ctl::LCD));
  if (!value) return;
  const double whole = std::trunc(*value);
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (whole >= limit || whole < -limit) return;
  c_.display.setText(Ctl::Constext, decimal(static_cast<std::int64_t>(whole)));
}

}  // namespace kalvo
