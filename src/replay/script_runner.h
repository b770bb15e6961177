// A whole replay script played from the starting position.
#pragma once

#include <istream>
#include <ostream>

namespace replay {

constexpr int SCRIPT_PLAYED = 0;
constexpr int MALFORMED_SCRIPT = 2;

// Plays every line of the script, the rules writing their trace as in the game. At the first
// malformed line it stops, flushes the trace, writes one line naming the line and the problem
// to `errors` and returns MALFORMED_SCRIPT; otherwise SCRIPT_PLAYED.
int runScript(std::istream& script, std::ostream& errors);

}  // namespace replay
