// How well a level of the computer plays: a tournament of seeded games in
// which one seat, its place going round, plays at one level and every other
// seat at another. Prints the games won with a 95 % interval, and how long
// the level's moves took.
//
//   kalvo_strength --level=strong --against=rule --seats=2 --games=4000 --moves=35 --seed=1
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <time.h>

#include "ComputerLevels.h"
#include "Simulation.h"

namespace {

using kalvo::ComputerLevel;

struct Options {
  ComputerLevel level = ComputerLevel::Strong;
  ComputerLevel against = ComputerLevel::Rule;
  std::string levelName = "strong";
  int seats = 2;
  int games = 1000;
  int moves = 35;
  unsigned seed = 1;
};

std::optional<ComputerLevel> levelNamed(std::string_view name) {
  if (name == "beginner") return ComputerLevel::Beginner;
  if (name == "rule") return ComputerLevel::Rule;
  if (name == "strong") return ComputerLevel::Strong;
  return std::nullopt;
}

bool readOption(Options& o, std::string_view arg) {
  const auto eq = arg.find('=');
  if (arg.substr(0, 2) != "--" || eq == std::string_view::npos) return false;
  const std::string_view key = arg.substr(2, eq - 2);
  const std::string value(arg.substr(eq + 1));
  if (key == "level" || key == "against") {
    const auto level = levelNamed(value);
    if (!level) return false;
    (key == "level" ? o.level : o.against) = *level;
    if (key == "level") o.levelName = value;
    return true;
  }
  const long n = std::strtol(value.c_str(), nullptr, 10);
  if (key == "seats" && n >= 2 && n <= kalvo::MaxPlayers) o.seats = static_cast<int>(n);
  else if (key == "games" && n >= 1) o.games = static_cast<int>(n);
  else if (key == "moves" && n >= 1) o.moves = static_cast<int>(n);
  else if (key == "seed" && n >= 0) o.seed = static_cast<unsigned>(n);
  else return false;
  return true;
}

double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wilson's interval for a share of wins, in per cent.
std::pair<double, double> interval95(int wins, int games) {
  const double z = 1.96, n = games, p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {100 * (centre - half), 100 * (centre + half)};
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i)
    if (!readOption(o, argv[i])) {
      std::fprintf(
          stderr,
          "usage: kalvo_strength [--level=L] [--against=M] [--seats=N] [--games=G] [--moves=K] "
          "[--seed=S]\n  L, M: beginner, rule or strong\n");
      return 2;
    }
  kalvo::test::Simulation simulation;
  std::vector<double> moveTimes;  // milliseconds of each move of the level's seat
  int wins = 0;
  for (int i = 0; i < o.games; ++i) {
    const int seat = i % o.seats + 1;
    kalvo::test::ComputerGame game{.seats = o.seats, .movesPerPlayer = o.moves,
                                   .seed = o.seed * 7919u + static_cast<unsigned>(i)};
    game.levels.assign(static_cast<std::size_t>(o.seats), o.against);
    game.levels[static_cast<std::size_t>(seat - 1)] = o.level;
    // A move runs from one turn pass to the next; the seat's own moves are
    // its decisions, both trades and its names with the game's work around,
    // in processor time of this thread, so that the disk and the other
    // programs on the machine do not count.
    double last = threadMilliseconds();
    game.afterEachMove = [&](const kalvo::GameState& state) {
      const double now = threadMilliseconds();
      if (state.CurPlayer == seat) moveTimes.push_back(now - last);
      last = threadMilliseconds();
    };
    const kalvo::test::GameOutcome outcome = simulation.play(game);
    if (outcome.winner == seat) ++wins;
  }
  std::sort(moveTimes.begin(), moveTimes.end());
  const auto [low, high] = interval95(wins, o.games);
  std::printf("%s against %d others, %d games of %d moves each\n", o.levelName.c_str(), o.seats - 1,
              o.games, o.moves);
  std::printf("won %d of %d games: %.1f %% (95 %% interval %.1f..%.1f %%)\n", wins, o.games,
              100.0 * wins / o.games, low, high);
  const double median = moveTimes.empty() ? 0 : moveTimes[moveTimes.size() / 2];
  const double largest = moveTimes.empty() ? 0 : moveTimes.back();
  std::printf("decisions of %s: median %.2f ms, largest %.2f ms\n", o.levelName.c_str(), median,
              largest);
  return 0;
}
