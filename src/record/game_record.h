// A trace turned into the record of its game.
#pragma once

#include <istream>
#include <string>

namespace record {

constexpr int RECORDED = 0;
constexpr int BAD_TRACE = 2;

struct recordOutcome {
  std::string pgn;        // empty when the trace holds no dump
  std::string complaint;  // one line for standard error, empty when the trace was sound
  int status = RECORDED;
};

// Reads the whole trace, even past the end of the record, so that a game writing into a pipe
// is never cut off, and gives its record.
recordOutcome recordTrace(std::istream& trace);

}  // namespace record
