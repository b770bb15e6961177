#include "record/pgn_streams.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "record/game_record.h"
#include "streams/caught_signals.h"
#include "streams/descriptor_streams.h"
#include "streams/descriptor_writing.h"

namespace record {
namespace {

constexpr const char* PROGRAM = "chess-pgn";
constexpr const char* OUTPUT_NAME = "standard output";
constexpr int SIGNAL_STATUS_BASE = 128;
// Ctrl-C on a pipeline, or a kill, ends the input: the record of what was read still comes.
constexpr int STOPPING_SIGNALS[] = {SIGINT, SIGTERM};

void complain(const std::string& problem) {
  std::cerr << PROGRAM << ": " << problem << '\n';
}

int writeRecord(const std::string& pgn) {
  const int error = streams::writeAll(STDOUT_FILENO, pgn);
  // Some file systems report a failed write only when the file is closed.
  if (::close(STDOUT_FILENO) != 0 && error == 0) return errno;
  return error;
}

}  // namespace

int recordFrom(int descriptor, const std::string& inputName) {
  streams::caughtSignals interrupt(STOPPING_SIGNALS);
  streams::descriptorInput input(descriptor, interrupt.wakeDescriptor());
  const recordOutcome outcome = recordTrace(input);
  // Once the input has ended, a second Ctrl-C ends a write that hangs.
  interrupt.release();

  const int signal = interrupt.first();
  // A read that failed is the first problem: the trace stopped there.
  std::string problem =
      input.error() != 0 ? streams::cannotRead(inputName, input.error()) : outcome.complaint;
  int status = input.error() != 0 ? BAD_TRACE : outcome.status;
  if (signal != 0) {
    // The trace was cut by the user, not broken: a dump left half read says nothing.
    problem.clear();
    status = SIGNAL_STATUS_BASE + signal;
  }
  if (const int error = writeRecord(outcome.pgn)) {
    complain(streams::cannotWrite(OUTPUT_NAME, error));
    if (signal == 0) status = OUTPUT_LOST;
  }
  if (!problem.empty()) complain(problem);
  return status;
}

}  // namespace record
