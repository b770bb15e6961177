// chess-pgn as a program: a trace read from a descriptor, its record written to standard
// output, and every failure of either reported.
#pragma once

#include <string>

namespace record {

constexpr int OUTPUT_LOST = 1;

// Records the trace read from `descriptor` (named `inputName` in errors) on standard output.
// SIGINT and SIGTERM end the input: the record of what was read is written and the status is
// 128 plus the signal's number. Otherwise RECORDED, BAD_TRACE (a bad trace, or one that could
// not be read) or OUTPUT_LOST, each failure with one line on standard error.
int recordFrom(int descriptor, const std::string& inputName);

}  // namespace record
