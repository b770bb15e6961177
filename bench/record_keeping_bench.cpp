// What keeping the game's record costs the game's thread per drop: the drop as the game makes it
// now, its trace queued for the writer and handed to the record with the drop noted, against the
// same drop with its trace queued for the writer alone and with its trace discarded, all in the
// same run; and the hand-over of one drop to the writer and the record, to the writer alone, and
// to the record alone as with the trace off.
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
#include "bench/window_fill.h"
#include "collection/game_keeper.h"
#include "shell/recorded_drop.h"
#include "shell/trace_fan_out.h"

namespace {

using bench::dropCase;
using bench::DROPS;
using bench::ignoreReport;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us

// The record's collection in a folder of its own, removed afterwards: in memory where the system
// has a file system there, since the record saves the game after every drop, and a disk's flush
// would take longer than the pause between two drops here (in a game, drops come seconds apart).
class scratchCollection {
 public:
  scratchCollection() {
    for (const char* place : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(place) + "/chess-record-bench-XXXXXX";
      if (::mkdtemp(pattern.data()) == nullptr) continue;
      folder_ = pattern;
      return;
    }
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

// A drop as the record keeps it, the same each time.
const shell::recordedDrop NOTED_DROP{{339, 489}, {337, 337}, {337, 337}};

// The trace to the writer, when there is one, and to the record, as the game routes them: the
// record takes each drop with its trace, held until the drop is noted.
class keptTrace {
 public:
  explicit keptTrace(bench::writerTrace* trace)
      : keeper_(collection_.file(), ignoreReport),
        stream_(trace != nullptr ? trace->stream() : alone_.stream()) {
    shell::traceSink queue = [this](std::string_view text) { dropTrace_.append(text); };
    if (trace != nullptr) {
      trace->addSink(std::move(queue));
    } else {
      alone_.addSink(std::move(queue));
    }
  }
  std::ostream& stream() { return stream_; }
  // Notes a drop after its trace, as the game does for its record.
  bench::alongsideDrop noteDrop() {
    return [this] {
      keeper_.queueDrop(shell::dropWords(NOTED_DROP), dropTrace_);
      dropTrace_.clear();
    };
  }
  // Writes the record; true when it was written.
  bool finish() { return keeper_.finish(collection::gameEnding::leftUnfinished); }

 private:
  const scratchCollection collection_;
  collection::gameKeeper keeper_;
  std::string dropTrace_;
  shell::fannedTrace alone_;  // with the trace off, the record is the only sink
  std::ostream& stream_;
};

// The trace to a writer and to the record while `timed` runs, then written out.
void queuedAndKept(benchmark::State& state,
                   const std::function<void(std::ostream&, keptTrace&)>& timed) {
  bench::writerTrace trace;
  keptTrace kept(&trace);
  timed(kept.stream(), kept);
  if (!kept.finish()) state.SkipWithError("the record was not written");
  if (!trace.finish()) state.SkipWithError("the writer did not write the trace");
}

// The drop as the game makes it: its trace to the writer and to the record.
void dropWithTraceQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  queuedAndKept(state, [&](std::ostream& trace, keptTrace& kept) {
    bench::timedDrops(state, drop, trace, kept.noteDrop());
  });
}

// One drop's trace handed over as at its board dump, with the threads that take it asleep
// before each as between real drops: to the writer and the record.
void traceOfOneDropQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  const std::string text = bench::traceOfDrop(drop);
  queuedAndKept(state, [&](std::ostream& trace, keptTrace& kept) {
    bench::timedHandOvers(state, text, trace, kept.noteDrop());
  });
}

// The same to the record alone, as with the trace off.
void traceOfOneDropKept(benchmark::State& state, const dropCase& drop) {
  const std::string text = bench::traceOfDrop(drop);
  keptTrace kept(nullptr);
  bench::timedHandOvers(state, text, kept.stream(), kept.noteDrop());
  if (!kept.finish()) state.SkipWithError("the record was not written");
}

void registerBenchmarks() {
  using namespace std::string_literals;
  // The goal of a hand-over is set against one fill of the window, measured in the same run.
  bench::repeated(benchmark::RegisterBenchmark("reference/window_fill", bench::fillOfTheWindow));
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
  return bench::benchmarkMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
