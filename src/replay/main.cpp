#include <iostream>

#include "command_line/named_input.h"
#include "replay/script_runner.h"

namespace {

const commandLine::programUsage REPLAY = {
    "chess-replay",
    "Plays a script of pointer events without a window and writes the game's trace.",
    "SCRIPT",
    {},
};

}  // namespace

int main(int argc, char** argv) {
  std::variant<commandLine::namedInput, int> script =
      commandLine::openInput(REPLAY, argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&script)) return *status;
  return replay::runScript(std::get<commandLine::namedInput>(script).stream(), std::cerr);
}
