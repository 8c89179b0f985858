// The pocket calculator: whole numbers typed in, one pending operation, and
// a transfer of its value onto the console. Its entry is the text of its
// display itself.

#include <cmath>
#include <limits>

#include "Numbers.h"
#include "TMain.h"

namespace kalvo {

namespace {

constexpr Ctl CalculatorParts[] = {Ctl::C0, Ctl::C1, Ctl::C2, Ctl::C3, Ctl::C4, Ctl::C5,
                                   Ctl::C6, Ctl::C7, Ctl::C8, Ctl::C9, Ctl::Cc, Ctl::Cd,
                                   Ctl::Cu, Ctl::Cm, Ctl::Cr, Ctl::Cp, Ctl::Cal, Ctl::LCD};

}  // namespace

// A pending operation survives hiding and showing.
void TMain::CalconClick() {
  const bool shown = display_.isShown(Ctl::Cal);
  for (Ctl part : CalculatorParts) display_.setShown(part, !shown);
  if (!shown) display_.setText(Ctl::LCD, "");
}

void TMain::calculatorDigit(int d) {
  display_.setText(Ctl::LCD, display_.text(Ctl::LCD) + static_cast<char>('0' + d));
}

void TMain::CcClick() { display_.setText(Ctl::LCD, ""); }

// The number on the calculator's display; nothing when it is empty, and an
// error box when it holds what is no number (a value too large to hold).
std::optional<double> TMain::calculatorEntry() {
  const std::string shown = display_.text(Ctl::LCD);
  if (shown.empty()) return std::nullopt;
  const auto x = readCalculatorNumber(shown);
  if (!x) showError("\"" + shown + "\" - не число");
  return x;
}

// An operation key stores the shown number as the first operand; a second
// key replaces it, there is no chaining.
void TMain::calculatorOperation(Byte operation) {
  const auto x = calculatorEntry();
  if (!x) return;
  game_.CalcAcc = *x;
  game_.CalcOp = operation;
  display_.setText(Ctl::LCD, "");
}

// The operation stays after a result and the stored operand becomes 0, so
// equals again works on the result with 0.
void TMain::CrClick() {
  const auto x = calculatorEntry();
  if (!x) return;
  double r = 0;
  switch (game_.CalcOp) {
    case CalcPlus: r = *x + game_.CalcAcc; break;
    case CalcMinus: r = game_.CalcAcc - *x; break;
    case CalcTimes: r = *x * game_.CalcAcc; break;
    default: r = *x == 0 ? 0 : game_.CalcAcc / *x; break;
  }
  if (!std::isfinite(r)) {
    showError("Переполнение при вычислении");
    return;
  }
  game_.CalcResult = r;
  display_.setText(Ctl::LCD, calculatorText(r));
  game_.CalcAcc = 0;
}

// Writes the whole part of the calculator's value onto the console display,
// where Yes reads it as if it had been typed; the console line is untouched.
void TMain::TransClick() {
  const auto value = readCalculatorNumber(display_.text(Ctl::LCD));
  if (!value) return;
  const double whole = std::trunc(*value);
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (whole >= limit || whole < -limit) return;
  display_.setText(Ctl::Constext, decimal(static_cast<std::int64_t>(whole)));
}

}  // namespace kalvo
