#include "shell/game_trace.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "pieces/trace.h"
#include "streams/descriptor_writing.h"
#include "trace_output/trace_writer.h"

namespace shell {
namespace {

// Far more than a long game writes (one to a few kB a drop), little for a machine of today.
constexpr std::size_t TRACE_MEMORY_BOUND = std::size_t{256} * 1024 * 1024;
// After the window has closed, the longest the output may take nothing before the game ends.
constexpr std::chrono::milliseconds TRACE_STALL_LIMIT = std::chrono::seconds(10);

// With no sink, as with the trace off and no record, the rules' lines are dropped here.
fannedTrace route;
std::optional<traceOutput::traceWriter> writer;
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
  pieces::setTraceStream(&route.stream());
  if (!options.trace) return;
  writer.emplace(STDOUT_FILENO, TRACE_MEMORY_BOUND, streams::reportOnStandardError);
  route.addSink([](std::string_view text) { writer->submit(text); });
  std::atexit(finishAtExit);
}

void addTraceSink(traceSink sink) {
  route.addSink(std::move(sink));
}

bool finishGameTrace() {
  if (!traceWritten) {
    pieces::handOverTrace();
    traceWritten = !writer || writer->finish(TRACE_STALL_LIMIT);
  }
  return *traceWritten;
}

}  // namespace shell
