// The rule work of one drop, position by position, against references measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "bench/discarding_stream.h"
#include "bench/reference_summary.h"
#include "bench/window_fill.h"
#include "pieces/trace.h"
#include "platform/image.h"
#include "tests/support/board_fixture.h"

namespace {

using pieces::abstractPiece;
using pieces::testing::boardFixture;
using pieces::testing::drawnBoard;
using pieces::testing::ruleState;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
constexpr double PERCENT = 100;

// 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. Nc3 Nf6 5. d3, all 32 pieces still on the board.
constexpr drawnBoard MIDDLE_GAME{
    "r . b q k . . r",  //
    "p p p p . p p p",  //
    ". . n . . n . .",  //
    ". . b . p . . .",  //
    ". . B . P . . .",  //
    ". . N P . N . .",  //
    "P P P . . P P P",  //
    "R . B Q K . . R",  //
};

// The bishop from f1 to b5 checks along the open diagonal; black may block on c6 or d7.
constexpr drawnBoard BEFORE_BISHOP_CHECK{
    "r n b q k b n r",  //
    "p p p . . p p p",  //
    ". . . p . . . .",  //
    ". . . . p . . .",  //
    ". . . . P . . .",  //
    ". . . . . N . .",  //
    "P P P P . P P P",  //
    "R N B Q K B . R",  //
};

// The knight from b5 to d6 checks; the pawn on c7 and the bishop on f8 can take it.
constexpr drawnBoard BEFORE_KNIGHT_CHECK{
    "r . b q k b n r",  //
    "p p p p . p p p",  //
    ". . n . . . . .",  //
    ". N . . p . . .",  //
    ". . . . P . . .",  //
    ". . . . . . . .",  //
    "P P P P . P P P",  //
    "R . B Q K B N R",  //
};

// The knight from e4 to d6 checks and uncovers the queen on the open e-file.
constexpr drawnBoard BEFORE_DOUBLE_CHECK{
    "r . b q k . . r",  //
    "p p p . . p p p",  //
    ". . n . . n . .",  //
    ". . b p . . . .",  //
    ". . . . N . . .",  //
    ". . . . . . . .",  //
    "P P P P Q P P P",  //
    "R . B . K B N R",  //
};

// One drop by white, and a trace line that shows the rules took the path the case names.
struct dropCase {
  const char* name;
  drawnBoard position;
  const char* from;
  const char* to;
  const char* tracedLine;  // empty: the drop is refused and the turn stays with white
};

const std::array<dropCase, 6> DROPS{{
    {"drop/opening", pieces::testing::STARTING_POSITION, "e2", "e4", "valid move"},
    {"drop/middle_game", MIDDLE_GAME, "c1", "g5", "valid move"},
    {"drop/line_check", BEFORE_BISHOP_CHECK, "f1", "b5", "Attacking Moves"},
    {"drop/knight_check", BEFORE_KNIGHT_CHECK, "b5", "d6", "Run"},
    {"drop/double_check", BEFORE_DOUBLE_CHECK, "e4", "d6", "Double Check"},
    {"drop/refused", MIDDLE_GAME, "e4", "e5", ""},  // the pawn is blocked
}};

bool hasLineStarting(const boardFixture& game, const std::string& start) {
  const std::vector<std::string> lines = game.traceLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.starts_with(start); });
}

// Why the drop does not take the case's path, or does not replay identically; empty if it does.
std::string pathProblem(boardFixture& game, const dropCase& drop, const ruleState& before) {
  const std::string expected = drop.tracedLine;
  game.drag(drop.from, drop.to);
  const int turnsAfter = expected.empty() ? 0 : 1;
  if (abstractPiece::whiteTurn != turnsAfter) return "the drop did not commit as expected";
  if (!expected.empty() && !hasLineStarting(game, expected)) return "no trace line " + expected;
  const std::string firstTrace = game.trace();
  game.restore(before);
  if (game.state() != before) return "the position was not restored";
  game.clearTrace();
  game.drag(drop.from, drop.to);
  if (game.trace() != firstTrace) return "a replayed drop traced differently";
  game.restore(before);
  return {};
}

// Each drop is timed on its own, so that putting the position back costs nothing in the figure;
// the CPU column, measured over the whole loop, does include it.
void ruleWorkOfOneDrop(benchmark::State& state, const dropCase& drop) {
  bench::discardingStream discard;
  boardFixture game(drop.position);
  game.settle();
  const ruleState before = game.state();
  game.clearTrace();
  if (const std::string problem = pathProblem(game, drop, before); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  pieces::setTraceStream(&discard);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.drag(drop.from, drop.to);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    seconds += spent.count();
    game.restore(before);
  }
  const double perDrop = seconds / static_cast<double>(state.iterations());
  state.counters["frame_%"] = perDrop / FRAME_BUDGET_SECONDS * PERCENT;
  state.counters["of_goal"] = perDrop / GOAL_SECONDS;
}

// Reference: copying the 64 cells of the board, work of the same kind as the rules do.
void copyOfTheBoard(benchmark::State& state) {
  const boardFixture game;
  for (auto _ : state) {
    pieces::boardGrid copy = game.chessBoard;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}

void registerBenchmarks() {
  bench::repeated(benchmark::RegisterBenchmark("reference/board_copy", copyOfTheBoard));
  bench::repeated(benchmark::RegisterBenchmark("reference/window_fill", bench::fillOfTheWindow));
  for (const dropCase& drop : DROPS) {
    bench::repeated(
        benchmark::RegisterBenchmark(drop.name, ruleWorkOfOneDrop, drop)->UseManualTime());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
