// The replay as a program: a script read from a descriptor, the trace written to standard
// output, and every failure of either reported.
#pragma once

#include <string>

namespace replay {

// Plays the script read from `descriptor` (named `inputName` in errors) with the trace on
// standard output. Returns SCRIPT_PLAYED, MALFORMED_SCRIPT (a malformed line, or the script
// could not be read) or OUTPUT_LOST (the trace could not all be written), each failure with
// one line on standard error.
int replayFrom(int descriptor, const std::string& inputName);

}  // namespace replay
