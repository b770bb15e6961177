// What keeping the game's record costs the game's thread per drop: the drop as the game makes it
// now, its trace queued for the writer and handed to the record, against the same drop with its
// trace queued for the writer alone and with its trace discarded, all in the same run; and the
// hand-over of one drop's trace to the record alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "board_fixture.h"
#include "collection/game_keeper.h"
#include "discarding_stream.h"
#include "output/queued_trace.h"
#include "pieces/trace.h"
#include "reference_summary.h"
#include "shell/trace_tee.h"

namespace {

using pieces::testing::boardFixture;
using pieces::testing::ruleState;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.002;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 33 us
constexpr std::size_t MEMORY_BOUND = std::size_t{256} * 1024 * 1024;
constexpr auto STALL_LIMIT = std::chrono::seconds(10);
// Long enough for the record's thread to take a drop's trace and sleep again.
constexpr auto PAUSE_BETWEEN_DROPS = std::chrono::microseconds(200);
constexpr benchmark::IterationCount HAND_OVERS_PER_REPETITION = 1000;
constexpr int HAND_OVER_REPETITIONS = 15;

struct move {
  const char* from;
  const char* to;
};

struct dropCase {
  const char* name;
  std::vector<move> before;
  move drop;
};

// As in the trace writer's benchmark: the shortest trace, and the longest of the rule work's.
const std::array<dropCase, 2> DROPS{{
    {"opening", {}, {"e2", "e4"}},
    {"line_check", {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"d7", "d6"}}, {"f1", "b5"}},
}};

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

void ignoreReport(const std::string&) {}

void playUpTo(boardFixture& game, const dropCase& drop) {
  game.settle();
  for (const move& earlier : drop.before) game.drag(earlier.from, earlier.to);
  game.clearTrace();
}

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

// Reference: the drop's own rule work, its trace formatted and thrown away.
void dropWithTraceDiscarded(benchmark::State& state, const dropCase& drop) {
  bench::discardingStream discard;
  timedDrops(state, drop, discard);
}

// Reference: the drop before the record was kept, its trace handed to the writer only.
void dropWithTraceQueued(benchmark::State& state, const dropCase& drop) {
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  timedDrops(state, drop, trace.stream());
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The drop as the game makes it: its trace to the writer and to the record.
void dropWithTraceQueuedAndKept(benchmark::State& state, const dropCase& drop) {
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  const scratchCollection collection;
  collection::gameKeeper keeper(collection.file(), ignoreReport);
  shell::traceTee tee(trace.stream(), [&](std::string text) { keeper.submit(std::move(text)); });
  timedDrops(state, drop, tee.stream());
  tee.handOverAll();
  if (!keeper.finish(collection::gameEnding::leftUnfinished)) {
    state.SkipWithError("the record was not written");
  }
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The record alone: one drop's trace, line by line as the rules write it, then the flush, with
// the record's thread asleep before each as between real drops.
void traceOfOneDropKept(benchmark::State& state, const dropCase& drop) {
  boardFixture game;
  playUpTo(game, drop);
  game.drag(drop.drop.from, drop.drop.to);
  const std::vector<std::string> lines = game.traceLines();
  bench::discardingStream discard;
  const scratchCollection collection;
  collection::gameKeeper keeper(collection.file(), ignoreReport);
  shell::traceTee tee(discard, [&](std::string text) { keeper.submit(std::move(text)); });
  std::ostream& out = tee.stream();
  for (auto _ : state) {
    std::this_thread::sleep_for(PAUSE_BETWEEN_DROPS);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
  keeper.finish(collection::gameEnding::leftUnfinished);
  state.counters["lines"] = static_cast<double>(lines.size());
}

void registerBenchmarks() {
  using namespace std::string_literals;
  for (const dropCase& drop : DROPS) {
    bench::repeated(benchmark::RegisterBenchmark(("reference/"s + drop.name).c_str(),
                                                 dropWithTraceDiscarded, drop)
                        ->UseManualTime());
    bench::repeated(benchmark::RegisterBenchmark(("reference/queued/"s + drop.name).c_str(),
                                                 dropWithTraceQueued, drop)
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
