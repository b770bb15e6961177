// What the trace writer costs the game's thread per drop: each drop with its trace queued for the
// writer, against the same drop with its trace discarded, measured in the same run; and the
// hand-over of one drop's trace alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "drop_timing.h"
#include "output/queued_trace.h"
#include "reference_summary.h"

namespace {

using bench::dropCase;
using bench::DROPS;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
constexpr benchmark::IterationCount HAND_OVERS_PER_REPETITION = 1000;
constexpr int HAND_OVER_REPETITIONS = 15;  // as many as every other figure has

// The writer alone: one drop's trace handed over, as between real drops.
void traceOfOneDropQueued(benchmark::State& state, const dropCase& drop) {
  const std::vector<std::string> lines = bench::traceOfDrop(drop);
  bench::nullOutput output;
  output::queuedTrace trace(output.descriptor(), bench::MEMORY_BOUND, bench::ignoreReport);
  bench::timedHandOvers(state, lines, trace.stream());
  if (!trace.finish(bench::STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

void registerBenchmarks() {
  using namespace std::string_literals;
  for (const dropCase& drop : DROPS) {
    bench::repeated(benchmark::RegisterBenchmark(("reference/"s + drop.name).c_str(),
                                                 bench::dropWithTraceDiscarded, drop)
                        ->UseManualTime());
  }
  for (const dropCase& drop : DROPS) {
    // The process's CPU time includes the writer's thread; the real time, on the game's
    // thread alone, is the figure.
    bench::repeated(benchmark::RegisterBenchmark(("queued/"s + drop.name).c_str(),
                                                 bench::dropWithTraceQueued, drop)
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
