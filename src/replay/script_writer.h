// Replay script lines written from commands, so that a run made in a test can be replayed.
#pragma once

#include <string>

#include "replay/script_parser.h"

namespace replay {

// The script line that reads back as the command, for example "down 300 412".
std::string scriptLineFor(const pointerCommand& command);
// For example "drag e2 e4".
std::string scriptLineFor(const dragCommand& command);

}  // namespace replay
