#include "Trading.h"

#include "Numbers.h"
#include "Rules.h"

namespace kalvo {

namespace {
constexpr std::string_view WhichFirm = "Какой фирмы ?";
constexpr std::string_view HowMany = "Сколько акций ?";
}  // namespace

// One step a key press: the step chosen by the mode the key found, never a
// second one by the mode the first step set.
void Trading::yes() {
  const ModeText m = game_.Mode;
  console_.stopTyping();
  if (m == mode::Guess1 || m == mode::AlsoSell) askFirm(mode::WhichSell);
  else if (m == mode::WhichSell) askCount(mode::HowSell);
  else if (m == mode::HowSell) sell();
  else if (m == mode::Guess2 || m == mode::AlsoBuy) askFirm(mode::WhichBuy);
  else if (m == mode::WhichBuy) askCount(mode::HowBuy);
  else if (m == mode::HowBuy) buy();
}

void Trading::askFirm(std::string_view nextMode) {
  console_.say(WhichFirm);
  game_.Mode = nextMode;
}

void Trading::askCount(std::string_view nextMode) {
  if (!board_.takePressedFirm()) return;
  console_.say(HowMany);
  game_.Mode = nextMode;
}

// The count is what the display shows at this moment: digits the
// typewriter has not shown yet do not count. A negative count, which only
// the calculator can bring, would make shares or money from nothing.
std::optional<Int> Trading::countOnDisplay() const {
  const auto n = readWholeNumber(c_.display.text(Ctl::Constext));
  if (!n || *n < 0) return std::nullopt;
  return n;
}

void Trading::sell() {
  TPlayer& player = game_.current();
  const int firm = game_.SelFirm;
  const auto n = countOnDisplay();
  if (!n || !trySale(player, firm, game_.Rates[firm].Rate, *n)) {
    console_.say(HowMany);
    return;
  }
  board_.show();
  console_.say("Ещё продашь ?");
  game_.Mode = mode::AlsoSell;
}

void Trading::buy() {
  TPlayer& player = game_.current();
  const int firm = game_.SelFirm;
  const Int rate = game_.Rates[firm].Rate;
  const auto n = countOnDisplay();
  const Purchase purchase = n ? tryPurchase(player, firm, rate, *n) : Purchase::CannotPay;
  if (purchase == Purchase::CannotPay) {
    console_.say(HowMany);
    return;
  }
  if (purchase == Purchase::TooMany) {
    c_.tell("Нельзя иметь более 900000 акций одной фирмы!");
    return;
  }
  board_.show();
  console_.say("Ещё купишь ?");
  game_.Mode = mode::AlsoBuy;
}

}  // namespace kalvo
