// What keeping the game's record costs the game's thread per drop: the drop as the game makes it
// now, its trace queued for the writer and handed to the record, against the same drop with its
// trace queued for the writer alone and with its trace discarded, all in the same run; and the
// hand-over of one drop's trace to the record alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collection/game_keeper.h"
#include "discarding_stream.h"
#include "drop_timing.h"
#include "output/queued_trace.h"
#include "reference_summary.h"
#include "shell/trace_tee.h"

namespace {

using bench::dropCase;
using bench::DROPS;
using bench::ignoreReport;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
constexpr benchmark::IterationCount HAND_OVERS_PER_REPETITION = 1000;
constexpr int HAND_OVER_REPETITIONS = 15;

// The record's collection in a folder of its own, removed afterwards.
class scratchCollection {
 public:
  scratchCollection() {
    char pattern[] = "/tmp/chess-record-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
  }
  ~scratchCollection() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  scratchCollection(const scratchCollection&) = delete;
  scratchCollection& operator=(const scratchCollection&) = delete;
  std::filesystem::path file() const { return folder_ / "chess" / "games.pgn"; }

 private:
  std::filesystem::path folder_;
};

// The drop as the game makes it: its trace to the writer and to the record.
void dropWithTraceQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  bench::nullOutput output;
  output::queuedTrace trace(output.descriptor(), bench::MEMORY_BOUND, ignoreReport);
  const scratchCollection collection;
  collection::gameKeeper keeper(collection.file(), ignoreReport);
  shell::traceTee tee(trace.stream(), [&](std::string text) { keeper.submit(std::move(text)); });
  bench::timedDrops(state, drop, tee.stream());
  tee.handOverAll();
  if (!keeper.finish(collection::gameEnding::leftUnfinished)) {
    state.SkipWithError("the record was not written");
  }
  if (!trace.finish(bench::STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The record alone: one drop's trace, line by line as the rules write it, then the flush, with
// the record's thread asleep before each as between real drops.
void traceOfOneDropKept(benchmark::State& state, const dropCase& drop) {
  const std::vector<std::string> lines = bench::traceOfDrop(drop);
  bench::discardingStream discard;
  const scratchCollection collection;
  collection::gameKeeper keeper(collection.file(), ignoreReport);
  shell::traceTee tee(discard, [&](std::string text) { keeper.submit(std::move(text)); });
  bench::timedHandOvers(state, lines, tee.stream());
  keeper.finish(collection::gameEnding::leftUnfinished);
}

void registerBenchmarks() {
  using namespace std::string_literals;
  for (const dropCase& drop : DROPS) {
    bench::repeated(benchmark::RegisterBenchmark(("reference/"s + drop.name).c_str(),
                                                 bench::dropWithTraceDiscarded, drop)
                        ->UseManualTime());
    bench::repeated(benchmark::RegisterBenchmark(("reference/queued/"s + drop.name).c_str(),
                                                 bench::dropWithTraceQueued, drop)
                        ->UseManualTime());
  }
  for (const dropCase& drop : DROPS) {
    bench::repeated(benchmark::RegisterBenchmark(("queued_and_kept/"s + drop.name).c_str(),
                                                 dropWithTraceQueuedAndKept, drop)
                        ->UseManualTime());
    benchmark::RegisterBenchmark(("hand_over_to_record/"s + drop.name).c_str(), traceOfOneDropKept,
                                 drop)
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
