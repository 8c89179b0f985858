// One complete game of eight computer seats, 35 moves each, through TMain
// with the fake display: the time per game, and per move as a counter.
#include <benchmark/benchmark.h>

#include "Simulation.h"

static void BM_EightSeatGame(benchmark::State& state) {
  kalvo::test::Simulation simulation;
  unsigned seed = 1;
  int moves = 0;
  for (auto _ : state) {
    const auto outcome = simulation.play({.seats = 8, .movesPerPlayer = 35, .seed = seed++});
    moves += outcome.moves;
    benchmark::DoNotOptimize(outcome.winner);
  }
  // Seconds per move.
  state.counters["per_move"] = benchmark::Counter(moves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EightSeatGame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
