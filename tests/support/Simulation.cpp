#include "Simulation.h"

#include <string>

#include "ComputerSeat.h"
#include "Rules.h"
#include "SeededRandom.h"
#include "TestGame.h"

namespace kalvo::test {

GameOutcome Simulation::play(const ComputerGame& game) {
  FakeGameOf<SeededRandom> run(folder_.folders(), [&game] { return SeededRandom(game.seed); });
  FakeDisplay& display = run.display;
  TMain& main = run.main;
  if (game.chooser) main.computerSeat().setFirmChooser(game.chooser);
  run.startUp();
  // News about the firms in play only, so that every fourteenth day of a
  // long game moves a rate and the rules are checked after it.
  folder_.writeNews(TempGameFolder::firmsInPlay(main.game()),
                    [](int item) { return (item - 1) % 3 == 0; });
  // Every seat the computer's, at the level asked, as many moves as asked.
  std::vector<Seat> seats(static_cast<std::size_t>(game.seats));
  for (std::size_t i = 0; i < game.levels.size() && i < seats.size(); ++i)
    seats[i].level = game.levels[i];
  run.setUpGame({.seats = seats, .moves = std::to_string(game.movesPerPlayer)});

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
