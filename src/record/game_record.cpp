#include "record/game_record.h"

#include "record/trace_lines.h"
#include "record/trace_recorder.h"

namespace record {

recordOutcome recordTrace(std::istream& trace) {
  traceLines lines(trace);
  traceRecorder recorder;
  while (const std::optional<traceLine> line = lines.next())
    recorder.takeLine(line->text, line->ended);
  recorder.endOfTrace();
  return recorder.outcome();
}

}  // namespace record
