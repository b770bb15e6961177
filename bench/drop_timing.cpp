#include "bench/drop_timing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "bench/discarding_stream.h"
#include "pieces/trace.h"

namespace bench {
namespace {

using pieces::testing::boardFixture;
using pieces::testing::ruleState;

// Long enough for the thread that takes a drop's trace to take it and sleep again.
constexpr auto PAUSE_BETWEEN_DROPS = std::chrono::microseconds(200);
constexpr benchmark::IterationCount HAND_OVERS_PER_REPETITION = 1000;
constexpr int HAND_OVER_REPETITIONS = 15;  // as many as every other figure has

}  // namespace

const std::array<dropCase, 2> DROPS{{
    {"opening", {}, {"e2", "e4"}},
    {"line_check", {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"d7", "d6"}}, {"f1", "b5"}},
}};

nullOutput::nullOutput() : descriptor_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {}

nullOutput::~nullOutput() {
  ::close(descriptor_);
}

void ignoreReport(const std::string&) {}

writerTrace::writerTrace() : writer_(output_.descriptor(), MEMORY_BOUND, ignoreReport) {
  route_.addSink([this](std::string_view text) { writer_.submit(text); });
}

void playUpTo(boardFixture& game, const dropCase& drop) {
  game.settle();
  for (const move& earlier : drop.before) game.drag(earlier.from, earlier.to);
  game.clearTrace();
}

std::string traceOfDrop(const dropCase& drop) {
  boardFixture game;
  playUpTo(game, drop);
  game.drag(drop.drop.from, drop.drop.to);
  return game.trace();
}

void timedDrops(benchmark::State& state, const dropCase& drop, std::ostream& trace,
                const alongsideDrop& alongside) {
  boardFixture game;
  playUpTo(game, drop);
  const ruleState before = game.state();
  pieces::setTraceStream(&trace);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.drag(drop.drop.from, drop.drop.to);
    if (alongside) alongside();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    game.restore(before);
  }
  pieces::setTraceStream(nullptr);
}

void dropWithTraceDiscarded(benchmark::State& state, const dropCase& drop) {
  discardingStream discard;
  timedDrops(state, drop, discard);
}

void dropWithTraceQueued(benchmark::State& state, const dropCase& drop) {
  writerTrace trace;
  timedDrops(state, drop, trace.stream());
  if (!trace.finish()) state.SkipWithError("the writer did not write the trace");
}

void timedHandOvers(benchmark::State& state, const std::string& text, std::ostream& out,
                    const alongsideDrop& alongside) {
  pieces::setTraceStream(&out);
  for (auto _ : state) {
    std::this_thread::sleep_for(PAUSE_BETWEEN_DROPS);
    pieces::pendingTrace().append(text);
    const auto start = std::chrono::steady_clock::now();
    pieces::handOverTrace();
    if (alongside) alongside();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
  pieces::setTraceStream(nullptr);
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
}

void traceOfOneDropQueued(benchmark::State& state, const dropCase& drop) {
  const std::string text = traceOfDrop(drop);
  writerTrace trace;
  timedHandOvers(state, text, trace.stream());
  if (!trace.finish()) state.SkipWithError("the writer did not write the trace");
}

void registerHandOver(const std::string& name, void (*handOver)(benchmark::State&, const dropCase&),
                      const dropCase& drop) {
  benchmark::RegisterBenchmark(name.c_str(), handOver, drop)
      ->UseManualTime()
      ->Iterations(HAND_OVERS_PER_REPETITION)
      ->Repetitions(HAND_OVER_REPETITIONS)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
