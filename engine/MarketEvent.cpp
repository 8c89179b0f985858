// The market event between the two halves of a human move: a random event
// moves one firm's rate, the notepad shows it, the console announces it
// letter by letter, and the player names one or three further firms whose
// rates then change.

#include <array>
#include <string>

#include "Numbers.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

namespace {

constexpr std::string_view PromptX = "укажите фирму \"X\"";
constexpr std::string_view PromptY = "укажите фирму \"Y\"";
constexpr std::string_view PromptZ = "укажите фирму \"Z\"";

// What the notepad and the console show for one event, and the mode of the
// firm choice that follows.
struct Announcement {
  std::array<std::string, 4> labels;  // Do1..Do4; an empty one stays hidden
  std::string change;
  std::string_view prompt;
  std::string_view mode;
};

Int amountDraw(Random& random) { return 10 * (random.draw(6) + 1); }

// Changes the event firm's rate as the event says and tells how to show it.
Announcement applyEvent(GameState& game) {
  Int& rate = game.Rates[game.EventFirm].Rate;
  const std::string a1 = decimal(game.EventAmount1), a2 = decimal(game.EventAmount2);
  const std::string change = eventChangeText(game);
  if (game.EventKind == 0) {
    rate += 100;
    return {{"+ 100", "X - 30", "Y - 20", "Z - 10"}, change, PromptX, mode::SelectX};
  }
  if (game.EventKind == 1 && game.EventSub == 0) {
    rate *= 2;
    return {{"x 2", "X : 2", "", ""}, change, PromptX, mode::SelectX1};
  }
  if (game.EventKind == 1) {
    rate = halved(rate);
    return {{": 2", "", "Y x 2", ""}, change, PromptY, mode::SelectY1};
  }
  if (game.EventSub == 0) {
    rate += game.EventAmount1;
    return {{"+ " + a1, "", "", "X - " + a2}, change, PromptX, mode::SelectX2};
  }
  rate -= game.EventAmount1;
  return {{"- " + a1, "Y + " + a2, "", ""}, change, PromptY, mode::SelectY2};
}

}  // namespace

std::string eventChangeText(const GameState& game) {
  const std::string a1 = decimal(game.EventAmount1);
  if (game.EventKind == 0) return "вырос на 100 ед.    ";
  if (game.EventKind == 1)
    return game.EventSub == 0 ? "умножен вдвое       " : "уменьшен вдвое      ";
  return game.EventSub == 0 ? "поднялся на " + a1 + " ед. " : "упал на " + a1 + " ед.    ";
}

bool TMain::isFirmChoice(std::string_view m) {
  return m == mode::SelectX || m == mode::SelectY || m == mode::SelectZ ||
         m == mode::SelectX1 || m == mode::SelectY1 || m == mode::SelectX2 ||
         m == mode::SelectY2;
}

void TMain::Correct() { applyRateLimits(game_, game_.EventFirm); }
void TMain::Correct2() { applyRateLimits(game_, game_.SelFirm); }

void TMain::startMarketEvent() {
  expectTopLevel(waits_, "the market event");
  display_.setShown(Ctl::Anons, true);
  game_.EventKind = static_cast<Byte>(random_.draw(6));
  game_.EventFirm = static_cast<Byte>(random_.draw(FirmCount) + 1);
  display_.setText(Ctl::Firm1, game_.FirmNames[game_.EventFirm].str());
  display_.setShown(Ctl::Firm1, true);
  if (game_.EventKind >= 1) game_.EventSub = static_cast<Byte>(random_.draw(2));
  if (game_.EventKind >= 2) {
    game_.EventAmount1 = static_cast<Byte>(amountDraw(random_));
    game_.EventAmount2 = static_cast<Byte>(amountDraw(random_));
  }

  const Announcement shown = applyEvent(game_);
  Correct();
  Totablo();
  newspaperHeadline(eventHeadline(game_));
  const Ctl labels[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
  for (std::size_t i = 0; i < 4; ++i) {
    display_.setShown(labels[i], !shown.labels[i].empty());
    if (!shown.labels[i].empty()) display_.setText(labels[i], shown.labels[i]);
  }

  for (std::string_view line :
       {std::string_view("Курс фирмы          "), std::string_view(game_.FirmNames[game_.EventFirm]),
        std::string_view(shown.change)}) {
    say(line);
    WaitForTyping();
  }
  say(shown.prompt);
  game_.Mode = shown.mode;
}

// Yes in a select mode: the firm last pressed, unless it is forbidden here,
// in which case the player must press another one.
void TMain::chooseEventFirm() {
  if (!takePressedFirm()) return;

  const int firm = game_.SelFirm;
  const std::string_view m = game_.Mode;
  const bool forbidden = firm == game_.EventFirm ||
                         ((m == mode::SelectY || m == mode::SelectZ) && firm == game_.FirmX) ||
                         (m == mode::SelectZ && firm == game_.FirmY);
  if (forbidden) return;

  Int& rate = game_.Rates[firm].Rate;
  std::string_view next = mode::Move2;
  std::string_view prompt;
  if (m == mode::SelectX) {
    game_.FirmX = static_cast<Byte>(firm);
    rate -= 30;
    next = mode::SelectY;
    prompt = PromptY;
  } else if (m == mode::SelectY) {
    game_.FirmY = static_cast<Byte>(firm);
    rate -= 20;
    next = mode::SelectZ;
    prompt = PromptZ;
  } else if (m == mode::SelectZ) {
    rate -= 10;
  } else if (m == mode::SelectX1) {
    rate = halved(rate);
  } else if (m == mode::SelectY1) {
    rate *= 2;
  } else if (m == mode::SelectX2) {
    rate -= game_.EventAmount2;
  } else {
    rate += game_.EventAmount2;
  }
  Correct2();
  Totablo();
  if (m == mode::SelectZ) game_.FirmX = game_.FirmY = 0;
  if (!prompt.empty()) say(prompt);
  game_.Mode = next;
}

}  // namespace kalvo
