// A trace turned into the record of its game.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace record {

constexpr int RECORDED = 0;
constexpr int BAD_TRACE = 2;
// A line longer than this cannot come from the game, whose longest lines are a few hundred bytes.
constexpr std::size_t TRACE_LINE_LIMIT = 4096;

struct recordOutcome {
  std::string pgn;        // empty when the trace holds no dump
  std::string complaint;  // one line for standard error, empty when the trace was sound
  int status = RECORDED;
};

// Reads the whole trace, even past the end of the record, so that a game writing into a pipe
// is never cut off, and gives its record. A line longer than TRACE_LINE_LIMIT ends the input
// after its first TRACE_LINE_LIMIT bytes: the record of what came before, with BAD_TRACE.
recordOutcome recordTrace(std::streambuf& trace);

}  // namespace record
