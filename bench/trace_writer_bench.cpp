// What the trace writer costs the game's thread per drop: each drop with its trace queued for the
// writer, against the same drop with its trace discarded, measured in the same run; and the
// hand-over of one drop's trace alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/drop_timing.h"
#include "bench/reference_summary.h"

namespace {

using bench::dropCase;
using bench::DROPS;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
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
    bench::registerHandOver("hand_over/"s + drop.name, bench::traceOfOneDropQueued, drop);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
