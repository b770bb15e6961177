#include "shell/game_trace.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "pieces/trace.h"
#include "streams/descriptor_writing.h"
#include "trace_output/queued_trace.h"

namespace shell {
namespace {

// Far more than a long game writes (one to a few kB a drop), little for a machine of today.
constexpr std::size_t TRACE_MEMORY_BOUND = std::size_t{256} * 1024 * 1024;
// After the window has closed, the longest the output may take nothing before the game ends.
constexpr std::chrono::milliseconds TRACE_STALL_LIMIT = std::chrono::seconds(10);

std::optional<traceOutput::queuedTrace> trace;
// With the trace off the rules still write their lines, and this stream drops them.
std::ostream discardedTrace(nullptr);
std::optional<bool> traceWritten;

// A library may end the program with exit() (Xlib does on a lost window); what is still
// waiting should reach the output then too.
void finishAtExit() {
  finishGameTrace();
}

}  // namespace

void startGameTrace(const gameOptions& options) {
  // A reader that went away shows as a failed write, which the writer reports; the game goes on.
  std::signal(SIGPIPE, SIG_IGN);
  if (!options.trace) {
    pieces::setTraceStream(&discardedTrace);
    return;
  }
  trace.emplace(STDOUT_FILENO, TRACE_MEMORY_BOUND, streams::reportOnStandardError);
  pieces::setTraceStream(&trace->stream());
  std::atexit(finishAtExit);
}

std::function<void()> wakeThroughTrace(std::function<void()> wake) {
  if (!trace) return wake;
  trace->relayWakesTo(std::move(wake));
  return [] { trace->relayWake(); };
}

bool finishGameTrace() {
  if (!traceWritten) traceWritten = !trace || trace->finish(TRACE_STALL_LIMIT);
  return *traceWritten;
}

}  // namespace shell
