// The drops that the trace writer's and the record's benchmarks time, and the timing of one drop
// or of one drop's trace handed over, shared so that both measure the same thing.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/trace_fan_out.h"
#include "tests/support/board_fixture.h"
#include "trace_output/trace_writer.h"

namespace bench {

// As in the game; the benchmarks never come near it.
constexpr std::size_t MEMORY_BOUND = std::size_t{256} * 1024 * 1024;
constexpr auto STALL_LIMIT = std::chrono::seconds(10);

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
extern const std::array<dropCase, 2> DROPS;

// The writer drains to /dev/null, which takes everything at once, as a reader keeping up does.
class nullOutput {
 public:
  nullOutput();
  ~nullOutput();
  nullOutput(const nullOutput&) = delete;
  nullOutput& operator=(const nullOutput&) = delete;
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

void ignoreReport(const std::string&);

// The trace as the game routes it to its output: the writer, draining to /dev/null, as the
// fan-out's first sink.
class writerTrace {
 public:
  writerTrace();
  std::ostream& stream() { return route_.stream(); }
  void addSink(shell::traceSink sink) { route_.addSink(std::move(sink)); }
  // Waits for the writer to write it all; true if it did.
  bool finish() { return writer_.finish(STALL_LIMIT); }

 private:
  nullOutput output_;
  traceOutput::traceWriter writer_;
  shell::fannedTrace route_;
};

// The game at the position where the case's drop is made, its trace kept by the fixture.
void playUpTo(pieces::testing::boardFixture& game, const dropCase& drop);

// The whole trace of the case's drop.
std::string traceOfDrop(const dropCase& drop);

// What the game does beside handing a drop's trace over, timed with it: nothing, or the drop
// noted for the record.
using alongsideDrop = std::function<void()>;

// One whole drop, its rule work and its trace, with the trace going to `trace`.
void timedDrops(benchmark::State& state, const dropCase& drop, std::ostream& trace,
                const alongsideDrop& alongside = {});

// Reference: the drop with its trace formatted and thrown away.
void dropWithTraceDiscarded(benchmark::State& state, const dropCase& drop);

// The drop with its trace handed to the writer only, which writes it out.
void dropWithTraceQueued(benchmark::State& state, const dropCase& drop);

// One drop's trace, formatted untimed as the rules hold it, handed to `out` as at the drop's
// board dump. Drops come far apart in a game, so the threads that take the trace have gone back
// to sleep before each, and the hand-over pays for waking them.
void timedHandOvers(benchmark::State& state, const std::string& text, std::ostream& out,
                    const alongsideDrop& alongside = {});

// One drop's trace handed over so to the writer alone.
void traceOfOneDropQueued(benchmark::State& state, const dropCase& drop);

// Registers a hand-over as those above, counted rather than timed: most of each iteration is the
// pause, which the timing skips.
void registerHandOver(const std::string& name, void (*handOver)(benchmark::State&, const dropCase&),
                      const dropCase& drop);

}  // namespace bench
