#include "record/pgn_streams.h"

#include <unistd.h>

#include <iostream>

#include "record/game_record.h"
#include "record/input_interrupt.h"
#include "streams/descriptor_streams.h"
#include "streams/descriptor_writing.h"

namespace record {
namespace {

constexpr const char* PROGRAM = "chess-pgn";
constexpr const char* OUTPUT_NAME = "standard output";
constexpr int SIGNAL_STATUS_BASE = 128;

void complain(const std::string& problem) {
  std::cerr << PROGRAM << ": " << problem << '\n';
}

// Why the input ended before its end, if it did; an interrupt is no problem of the input.
std::string inputProblem(const streams::descriptorInput& input, const std::string& inputName) {
  if (input.error() != 0) return streams::cannotRead(inputName, input.error());
  if (const auto line = input.overlongLine()) {
    return "line " + std::to_string(*line) + ": longer than " + std::to_string(TRACE_LINE_LIMIT) +
           " bytes, which no trace line is";
  }
  return "";
}

int writeRecord(const std::string& pgn) {
  const int error = streams::writeAll(STDOUT_FILENO, pgn);
  // Some file systems report a failed write only when the file is closed.
  if (::close(STDOUT_FILENO) != 0 && error == 0) return errno;
  return error;
}

}  // namespace

int recordFrom(int descriptor, const std::string& inputName) {
  inputInterrupt interrupt;
  streams::descriptorInput input(descriptor, {TRACE_LINE_LIMIT, interrupt.stopDescriptor()});
  std::istream trace(&input);
  const recordOutcome outcome = recordTrace(trace);
  interrupt.release();

  const int signal = interrupt.signalNumber();
  std::string problem = inputProblem(input, inputName);
  int status = problem.empty() ? outcome.status : BAD_TRACE;
  if (problem.empty()) problem = outcome.complaint;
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
