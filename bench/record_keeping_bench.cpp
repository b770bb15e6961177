// What keeping the game's record costs the game's thread per drop: the drop as the game makes it
// now, its trace queued for the writer and handed to the record, against the same drop with its
// trace queued for the writer alone and with its trace discarded, all in the same run; and the
// hand-over of one drop's trace to the writer and the record, to the writer alone, and to the
// record alone as with the trace off.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/discarding_stream.h"
#include "bench/drop_timing.h"
#include "bench/reference_summary.h"
#include "collection/game_keeper.h"
#include "shell/trace_tee.h"
#include "trace_output/queued_trace.h"

namespace {

using bench::dropCase;
using bench::DROPS;
using bench::ignoreReport;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us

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

// The trace to the writer, when there is one, and to the record, as the game routes them: the
// writer's thread wakes the record's, or with the trace off the game's thread does.
class keptTrace {
 public:
  explicit keptTrace(traceOutput::queuedTrace* trace)
      : keeper_(collection_.file(), ignoreReport),
        tee_(trace != nullptr ? trace->stream() : discard_,
             {[this](std::string_view text) { keeper_.queue(text); }, wakeThrough(trace)}) {}
  std::ostream& stream() { return tee_.stream(); }
  // Hands the rest over and writes the record; true when it was written.
  bool finish() {
    tee_.handOverAll();
    return keeper_.finish(collection::gameEnding::leftUnfinished);
  }

 private:
  std::function<void()> wakeThrough(traceOutput::queuedTrace* trace) {
    if (trace == nullptr) return keeper_.waker();
    trace->relayWakesTo(keeper_.waker());
    return [trace] { trace->relayWake(); };
  }

  const scratchCollection collection_;
  collection::gameKeeper keeper_;
  bench::discardingStream discard_;
  shell::traceTee tee_;
};

// The trace to a writer and to the record while `timed` runs, then written out.
void queuedAndKept(benchmark::State& state, const std::function<void(std::ostream&)>& timed) {
  bench::nullOutput output;
  traceOutput::queuedTrace trace(output.descriptor(), bench::MEMORY_BOUND, ignoreReport);
  keptTrace kept(&trace);
  timed(kept.stream());
  if (!kept.finish()) state.SkipWithError("the record was not written");
  if (!trace.finish(bench::STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The drop as the game makes it: its trace to the writer and to the record.
void dropWithTraceQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  queuedAndKept(state, [&](std::ostream& trace) { bench::timedDrops(state, drop, trace); });
}

// One drop's trace, line by line as the rules write it, then the flush, with the threads that
// take it asleep before each as between real drops: to the writer and the record.
void traceOfOneDropQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  const std::vector<std::string> lines = bench::traceOfDrop(drop);
  queuedAndKept(state, [&](std::ostream& trace) { bench::timedHandOvers(state, lines, trace); });
}

// The same to the record alone, as with the trace off.
void traceOfOneDropKept(benchmark::State& state, const dropCase& drop) {
  const std::vector<std::string> lines = bench::traceOfDrop(drop);
  keptTrace kept(nullptr);
  bench::timedHandOvers(state, lines, kept.stream());
  if (!kept.finish()) state.SkipWithError("the record was not written");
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
    bench::registerHandOver("hand_over/queued_and_kept/"s + drop.name, traceOfOneDropQueuedAndKept,
                            drop);
    // The writer alone, as its own benchmark times it: the reference of the figure above.
    bench::registerHandOver("hand_over/queued/"s + drop.name, bench::traceOfOneDropQueued, drop);
    bench::registerHandOver("hand_over/kept/"s + drop.name, traceOfOneDropKept, drop);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerBenchmarks();
  return bench::runWithSummary(GOAL_SECONDS);
}
