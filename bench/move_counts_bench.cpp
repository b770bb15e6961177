// Standard chess counting the move sequences of published positions, as time per sequence
// counted, against references measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/reference_summary.h"
#include "standard/position.h"
#include "tests/support/fen_position.h"
#include "tests/support/move_counts.h"

namespace {

// The slower of the two generators this library replaced took 1.1 to 1.5 us a sequence on these
// counts, the faster 0.22 to 0.29 us: a figure above the goal is a step back.
constexpr double GOAL_SECONDS = 1e-6;
constexpr int REPETITIONS = 7;

struct countCase {
  const char* name;
  const char* fen;
  int plies;
  unsigned long sequences;  // as published
};

const countCase COUNTS[] = {
    {"count/opening", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 4, 197281},
    {"count/middle_game", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3,
     97862},
    {"count/endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674624},
    {"count/promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 4, 422333},
};

// One whole count an iteration, its time divided among the sequences it counted.
void countOf(benchmark::State& state, const countCase& c) {
  const standard::position game = standard::testing::positionFromFen(c.fen);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const unsigned long sequences = standard::testing::moveSequences(game, c.plies);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (sequences != c.sequences) {
      state.SkipWithError(("counted " + std::to_string(sequences) + ", not as published").c_str());
      return;
    }
    state.SetIterationTime(spent.count() / static_cast<double>(sequences));
  }
  state.counters["sequences"] = static_cast<double>(c.sequences);
}

// Reference: copying the 64 cells of a board, as every move tried does.
void copyOfTheBoard(benchmark::State& state) {
  const standard::position game = standard::startingPosition();
  for (auto _ : state) {
    standard::pieceGrid copy = game.board;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}

void registerBenchmarks() {
  bench::repeated(benchmark::RegisterBenchmark("reference/board_copy", copyOfTheBoard));
  for (const countCase& c : COUNTS) {
    // A count takes a tenth of a second or so, so one is an iteration.
    benchmark::RegisterBenchmark(c.name, countOf, c)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
