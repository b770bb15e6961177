#include <iostream>

#include "command_line/named_input.h"
#include "replay/replay_streams.h"
#include "streams/standard_descriptors.h"

namespace {

const commandLine::programUsage REPLAY = {
    "chess-replay",
    "Plays a script of pointer events without a window and writes the game's trace.",
    "SCRIPT",
    {},
};

}  // namespace

int main(int argc, char** argv) {
  streams::makeStandardDescriptorsSafe();
  const std::variant<commandLine::namedInput, int> script =
      commandLine::openInput(REPLAY, argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&script)) return *status;
  const commandLine::namedInput& input = std::get<commandLine::namedInput>(script);
  return replay::replayFrom(input.descriptor, input.name);
}
