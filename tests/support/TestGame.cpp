/*
 * Starts and sets up a game by a player's steps through Hands, checking after each key that the
 * game's mode is the one a player would reach.
 */
#include "TestGame.h"

#include <stdexcept>

namespace kalvo::test {

namespace {

// A step of the setup that did not lead where a player's would.
void expectMode(const TMain& main, std::string_view wanted, const char* after) {
  if (main.game().Mode == wanted) return;
  throw std::logic_error(std::string("after ") + after + " the game is in \"" +
                         main.game().Mode.str() + "\", not in \"" + std::string(wanted) + "\"");
}

// From the rule a click on the chosen computer goes up to the strong seat,
// the next one on to the beginner.
int clicksToLevel(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::Strong: return 1;
    case ComputerLevel::Beginner: return 2;
    case ComputerLevel::Rule: break;
  }
  // Rule needs no extra click: the first choice of the computer item leaves it there.
  return 0;
}

}  // namespace

std::vector<Seat> seatsNamed(const std::vector<const char*>& names) {
  std::vector<Seat> seats;
  for (const char* name : names)
    seats.push_back(name ? Seat{Seat::Kind::Human, name} : Seat{Seat::Kind::Computer});
  return seats;
}

void FakeHands::click(Control c) {
  if (!display_.click(c)) throw std::logic_error(controlName(c) + " cannot be clicked");
}

void startUp(TMain& main, Random& random) {
  // Only an empty FakeRandom gets a 0 queued; draws a test queued itself are left for start-up.
  if (auto* fake = dynamic_cast<FakeRandom*>(&random); fake && fake->exhausted()) fake->queue({0});
  main.FormCreate();
}

void setUpGame(TMain& main, Hands& hands, const GameStart& start) {
  hands.click(Ctl::Onn);
  if (start.waitForTheQuestion) main.WaitForTyping();
  expectMode(main, mode::HowPlayers, "the start key");
  hands.click(digitKey(static_cast<int>(start.seats.size())));
  hands.letTheDigitShow();
  hands.click(Ctl::Yes);
  expectMode(main, mode::EnterPlayers, "the number of players");
  for (int seat = 1; seat <= static_cast<int>(start.seats.size()); ++seat) {
    const Seat& s = start.seats[static_cast<std::size_t>(seat - 1)];
    // The item index is the Kind's value, so the enum order must match the group's items; a
    // computer's row is then clicked on item 0 again, once for Strong, twice for Beginner.
    hands.choose({Ctl::PlayerKindGroup, seat}, static_cast<int>(s.kind));
    if (s.kind == Seat::Kind::Computer)
      for (int i = 0; i < clicksToLevel(s.level); ++i)
        hands.choose({Ctl::PlayerKindGroup, seat}, 0);
    if (s.name) hands.type({Ctl::PlayerNameEdit, seat}, *s.name);
  }
  if (!start.moves.empty()) hands.type(Ctl::Ma, start.moves);
  if (!start.speed.empty()) hands.type(Ctl::Speed, start.speed);
  if (start.beforeStart) start.beforeStart();
  hands.click(Ctl::Yes);
  if (start.mustStart) expectMode(main, mode::Move1, "the setup");
}

std::function<void()> justAfterAMoveTick(FakeDisplay& display, FakeRandom& random) {
  return [&display, &random] {
    // Steps to one millisecond past the next multiple of 2500: at 6000 it advances 1501 to 7501;
    // at exactly 5000 it goes on to 7501.
    display.advance(2500 - static_cast<int>(display.now() % 2500) + 1);
    random.queue(CalendarStart);
  };
}

}  // namespace kalvo::test
