// Trace text drained to a file descriptor on a thread of its own, so that a reader that stalls
// or goes away never holds up the caller.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "streams/descriptor_writing.h"

namespace traceOutput {

class traceWriter {
 public:
  // Writes to `descriptor` from a thread of its own, started by the first submit(); at most
  // `byteBound` bytes wait in memory; each problem with the output (a cut, a failed write, a
  // stall) goes to `report`.
  traceWriter(int descriptor, std::size_t byteBound, streams::problemReport report);
  // Without finish(), drops whatever still waits; never waits on the output.
  ~traceWriter();
  traceWriter(const traceWriter&) = delete;
  traceWriter& operator=(const traceWriter&) = delete;

  // Queues whole lines, each ending in a newline, and returns without waiting on the output.
  // The first line that would take the waiting text past the bound, and every line after it,
  // are dropped, and the cut reported once. After a failed write every line is dropped.
  void submit(std::string_view lines);
  // Waits until all queued text is written or a write failed, and gives up once `stallLimit`
  // passes with no byte taken. True when the whole trace was written.
  bool finish(std::chrono::milliseconds stallLimit);
  // Lines submitted that will never be written: past the cut, or after a failed write.
  std::uint64_t droppedLines() const;

 private:
  struct sharedState;

  // Holds the state too, so that a thread left blocked on a stalled output never outlives it.
  std::shared_ptr<sharedState> state_;
  std::thread thread_;
};

}  // namespace traceOutput
