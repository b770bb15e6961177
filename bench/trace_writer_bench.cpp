// What the trace writer costs the game's thread per drop: each drop with its trace queued for the
// writer, against the same drop with its trace discarded, measured in the same run; and the
// hand-over of one drop's trace alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board_fixture.h"
#include "discarding_stream.h"
#include "output/queued_trace.h"
#include "pieces/trace.h"
#include "reference_summary.h"

namespace {

using pieces::testing::boardFixture;
using pieces::testing::ruleState;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
// As in the game; the benchmark never comes near it.
constexpr std::size_t MEMORY_BOUND = std::size_t{256} * 1024 * 1024;
constexpr auto STALL_LIMIT = std::chrono::seconds(10);
// Long enough for the writer to write a drop's trace and sleep again.
constexpr auto PAUSE_BETWEEN_DROPS = std::chrono::microseconds(200);
constexpr benchmark::IterationCount HAND_OVERS_PER_REPETITION = 1000;
constexpr int HAND_OVER_REPETITIONS = 15;  // as many as every other figure has

struct move {
  const char* from;
  const char* to;
};

// One timed drop by white after the moves that lead to its position.
struct dropCase {
  const char* name;
  std::vector<move> before;
  move drop;
};

// The first move, with the shortest trace; and the bishop's check along the open diagonal,
// whose check response traces the most of the rule work benchmark's drops.
const std::array<dropCase, 2> DROPS{{
    {"opening", {}, {"e2", "e4"}},
    {"line_check", {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"d7", "d6"}}, {"f1", "b5"}},
}};

// The writer drains to /dev/null, which takes everything at once, as a reader keeping up does.
class nullOutput {
 public:
  nullOutput() : descriptor_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
  ~nullOutput() { ::close(descriptor_); }
  nullOutput(const nullOutput&) = delete;
  nullOutput& operator=(const nullOutput&) = delete;
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

void ignoreReport(const std::string&) {}

// The game at the position where the case's drop is made, its trace kept by the fixture.
void playUpTo(boardFixture& game, const dropCase& drop) {
  game.settle();
  for (const move& earlier : drop.before) game.drag(earlier.from, earlier.to);
  game.clearTrace();
}

// One whole drop, its rule work and its trace, with the trace going to `trace`.
void timedDrops(benchmark::State& state, const dropCase& drop, std::ostream& trace) {
  boardFixture game;
  playUpTo(game, drop);
  const ruleState before = game.state();
  pieces::setTraceStream(&trace);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.drag(drop.drop.from, drop.drop.to);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    game.restore(before);
  }
  pieces::setTraceStream(nullptr);
}

// Reference: the drop with its trace formatted and thrown away.
void dropWithTraceDiscarded(benchmark::State& state, const dropCase& drop) {
  bench::discardingStream discard;
  timedDrops(state, drop, discard);
}

// The drop as the game makes it: its trace handed to the writer, which writes it out.
void dropWithTraceQueued(benchmark::State& state, const dropCase& drop) {
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  timedDrops(state, drop, trace.stream());
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The writer alone: one drop's trace, line by line as the rules write it, then the flush. Drops
// come far apart in a game, so the writer's thread has gone back to sleep before each, and the
// flush pays for waking it.
void traceOfOneDropQueued(benchmark::State& state, const dropCase& drop) {
  boardFixture game;
  playUpTo(game, drop);
  game.drag(drop.drop.from, drop.drop.to);
  const std::vector<std::string> lines = game.traceLines();
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  std::ostream& out = trace.stream();
  for (auto _ : state) {
    std::this_thread::sleep_for(PAUSE_BETWEEN_DROPS);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
  state.counters["lines"] = static_cast<double>(lines.size());
}

void registerBenchmarks() {
  using namespace std::string_literals;
  for (const dropCase& drop : DROPS) {
    bench::repeated(benchmark::RegisterBenchmark(("reference/"s + drop.name).c_str(),
                                                 dropWithTraceDiscarded, drop)
                        ->UseManualTime());
  }
  for (const dropCase& drop : DROPS) {
    // The process's CPU time includes the writer's thread; the real time, on the game's
    // thread alone, is the figure.
    bench::repeated(
        benchmark::RegisterBenchmark(("queued/"s + drop.name).c_str(), dropWithTraceQueued, drop)
            ->UseManualTime()
            ->MeasureProcessCPUTime());
    // Counted rather than timed: most of each iteration is the pause, which the timing skips.
    benchmark::RegisterBenchmark(("hand_over/"s + drop.name).c_str(), traceOfOneDropQueued, drop)
        ->UseManualTime()
        ->Iterations(HAND_OVERS_PER_REPETITION)
        ->Repetitions(HAND_OVER_REPETITIONS)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerBenchmarks();
  return bench::runWithSummary(GOAL_SECONDS);
}
