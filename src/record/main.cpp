#include <iostream>

#include "command_line/named_input.h"
#include "record/pgn_streams.h"
#include "streams/standard_descriptors.h"

namespace {

const commandLine::programUsage RECORDER = {
    "chess-pgn",
    "Writes the game that a trace of chess shows as a PGN record.",
    "TRACE",
    {},
};

}  // namespace

int main(int argc, char** argv) {
  streams::makeStandardDescriptorsSafe();
  std::ios::sync_with_stdio(false);
  const std::variant<commandLine::namedInput, int> trace =
      commandLine::openInput(RECORDER, argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&trace)) return *status;
  const commandLine::namedInput& input = std::get<commandLine::namedInput>(trace);
  return record::recordFrom(input.descriptor, input.name);
}
