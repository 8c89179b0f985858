#include "Simulation.h"

#include <stdexcept>
#include <string>

#include "ComputerSeat.h"
#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "Rules.h"
#include "SeededRandom.h"

namespace kalvo::test {

namespace {

// The setup as a player makes it: the start key, the number of seats, every
// seat given to the computer, the number of moves.
void setUp(FakeDisplay& display, TMain& main, const ComputerGame& game) {
  display.click(Ctl::Onn);
  main.WaitForTyping();
  display.click(digitKey(game.seats));
  display.advance(display.timerInterval(Ctl::Timer2));
  display.click(Ctl::Yes);
  for (int seat = 1; seat <= game.seats; ++seat) display.choose({Ctl::PlayerKindGroup, seat}, 0);
  display.type(Ctl::Ma, std::to_string(game.movesPerPlayer));
  display.click(Ctl::Yes);
  if (main.game().Mode != mode::Move1) throw std::logic_error("the setup did not start a game");
}

}  // namespace

GameOutcome Simulation::play(const ComputerGame& game) {
  FakeDisplay display;
  SeededRandom random(game.seed);
  FakeAudio audio;
  FakeHelp help;
  TMain main{display, audio, help, random, folder_.folders()};
  display.setSink(&main);
  if (game.chooser) main.computerSeat().setFirmChooser(game.chooser);
  main.FormCreate();
  // News about the firms in play only, so that every fourteenth day of a
  // long game moves a rate and the rules are checked after it.
  folder_.writeNews(TempGameFolder::firmsInPlay(main.game()),
                    [](int item) { return (item - 1) % 3 == 0; });
  setUp(display, main, game);

  GameOutcome outcome;
  display.observeBoxes([&](const std::string& text) {
    if (text != "Переход хода !") {
      ++outcome.news;
      return;
    }
    ++outcome.moves;
    if (game.afterEachMove) game.afterEachMove(main.game());
  });
  const int turns = game.seats * game.movesPerPlayer;
  while (main.game().Mode != mode::Ending && outcome.moves <= turns)
    display.advance(display.timerInterval(Ctl::Quarz));

  const GameState& state = main.game();
  outcome.ended = state.Mode == mode::Ending;
  for (int p = 1; p <= game.seats; ++p) {
    outcome.fortunes.push_back(fortune(state.Players[p], state.Rates));
    if (outcome.winner == 0 || outcome.fortunes.back() > outcome.fortunes[outcome.winner - 1])
      outcome.winner = p;
  }
  return outcome;
}

}  // namespace kalvo::test
