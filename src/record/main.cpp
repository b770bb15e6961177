#include <iostream>

#include "command_line/named_input.h"
#include "record/game_record.h"

namespace {

const commandLine::programUsage RECORDER = {
    "chess-pgn",
    "Writes the game that a trace of chess shows as a PGN record.",
    "TRACE",
    {},
};

int recordFrom(std::istream& trace) {
  const record::recordOutcome outcome = record::recordTrace(trace);
  std::cout << outcome.pgn << std::flush;
  if (!outcome.complaint.empty()) std::cerr << RECORDER.name << ": " << outcome.complaint << '\n';
  return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::variant<commandLine::namedInput, int> trace =
      commandLine::openInput(RECORDER, argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&trace)) return *status;
  return recordFrom(std::get<commandLine::namedInput>(trace).stream());
}
