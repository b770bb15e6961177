#include "record/game_record.h"

#include "record/trace_recorder.h"
#include "streams/bounded_lines.h"

namespace record {
namespace {

constexpr char CARRIAGE_RETURN = '\r';

// A trace that went through a tool writing Windows line ends reads as it was written.
std::string_view withoutCarriageReturn(std::string_view line) {
  return line.ends_with(CARRIAGE_RETURN) ? line.substr(0, line.size() - 1) : line;
}

std::string overlong(std::uint64_t lineNumber) {
  return "line " + std::to_string(lineNumber) + ": longer than " +
         std::to_string(TRACE_LINE_LIMIT) + " bytes, which no trace line is";
}

}  // namespace

recordOutcome recordTrace(std::streambuf& trace) {
  streams::boundedLines lines(trace, TRACE_LINE_LIMIT);
  traceRecorder recorder;
  while (const std::optional<streams::boundedLine> line = lines.next()) {
    recorder.takeLine(withoutCarriageReturn(line->text), line->ended);
    if (!line->cut) continue;
    // Nothing past it is read: what follows such a line is no trace of the game's either.
    recorder.endOfTrace();
    recordOutcome outcome = recorder.outcome();
    outcome.complaint = overlong(line->number);
    outcome.status = BAD_TRACE;
    return outcome;
  }
  recorder.endOfTrace();
  return recorder.outcome();
}

}  // namespace record
