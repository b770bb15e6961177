// What the trace writer costs the game's thread per drop, against the same drop with its trace
// discarded, measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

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
constexpr const char* FROM = "e2";
constexpr const char* TO = "e4";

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

// One whole drop, its rule work and its trace, with the trace going to `trace`.
void timedDrops(benchmark::State& state, std::ostream& trace) {
  boardFixture game;
  game.settle();
  const ruleState before = game.state();
  pieces::setTraceStream(&trace);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.drag(FROM, TO);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    game.restore(before);
  }
  pieces::setTraceStream(nullptr);
}

// Reference: the drop with its trace formatted and thrown away.
void dropWithTraceDiscarded(benchmark::State& state) {
  bench::discardingStream discard;
  timedDrops(state, discard);
}

// The drop as the game makes it: its trace handed to the writer, which writes it out.
void dropWithTraceQueued(benchmark::State& state) {
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  timedDrops(state, trace.stream());
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
}

// The writer alone: one drop's trace, line by line as the rules write it, then the flush.
void traceOfOneDropQueued(benchmark::State& state) {
  boardFixture game;
  game.settle();
  game.clearTrace();
  game.drag(FROM, TO);
  const std::vector<std::string> lines = game.traceLines();
  nullOutput output;
  output::queuedTrace trace(output.descriptor(), MEMORY_BOUND, ignoreReport);
  std::ostream& out = trace.stream();
  for (auto _ : state) {
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
  }
  if (!trace.finish(STALL_LIMIT)) state.SkipWithError("the writer did not write the trace");
  state.counters["lines"] = static_cast<double>(lines.size());
}

void registerBenchmarks() {
  bench::repeated(
      benchmark::RegisterBenchmark("reference/discarded", dropWithTraceDiscarded)->UseManualTime());
  // The process's CPU time includes the writer's thread, which real time on the game's does not.
  bench::repeated(benchmark::RegisterBenchmark("drop/trace_queued", dropWithTraceQueued)
                      ->UseManualTime()
                      ->MeasureProcessCPUTime());
  bench::repeated(benchmark::RegisterBenchmark("writer/one_drop", traceOfOneDropQueued)
                      ->MeasureProcessCPUTime());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerBenchmarks();
  return bench::runWithSummary(GOAL_SECONDS);
}
