// How well the computer's rule for naming firms plays: two computer seats,
// one naming firms by the game's rule, the other naming a random permitted
// firm, the seats alternating who moves first. Prints the share of games
// the rule wins. Usage: kalvo_strength [GAMES] [MOVES_PER_PLAYER]
#include <cstdio>
#include <cstdlib>

#include "ComputerRules.h"
#include "Simulation.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int moves = argc > 2 ? std::atoi(argv[2]) : 35;
  kalvo::test::Simulation simulation;
  int ruleWins = 0;
  for (int i = 0; i < games; ++i) {
    const int ruleSeat = i % 2 == 0 ? 1 : 2;
    kalvo::test::ComputerGame game{.seats = 2, .movesPerPlayer = moves,
                                   .seed = static_cast<unsigned>(i + 1)};
    game.chooser = [ruleSeat](const kalvo::GameState& g, int p, const std::vector<int>& candidates,
                              const std::function<kalvo::Int(int)>& change) {
      return p == ruleSeat ? kalvo::chooseFirm(g, p, candidates, change) : 0;  // 0: a random firm
    };
    if (simulation.play(game).winner == ruleSeat) ++ruleWins;
  }
  std::printf("the rule won %d of %d games: %.1f %%\n", ruleWins, games, 100.0 * ruleWins / games);
  return 0;
}
