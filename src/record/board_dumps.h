// Finding the board dumps among the other lines of a trace.
#pragma once

#include <istream>

#include "standard/board.h"
#include "trace_lines.h"

namespace record {

using standard::pieceGrid;

// A dump: an empty line, the 8 board rows, an empty line and 8 rows of white's attack counts,
// an empty line and 8 rows of black's. Only the board matters to the record.
struct dumpFound {
  enum class kind {
    complete,    // a whole dump; `board` holds its board
    incomplete,  // the input ends inside the dump
    malformed,   // a line inside the dump is not what a dump holds there
    none,        // the input ends, with no dump begun
  };
  kind what = kind::none;
  pieceGrid board{};
  long startLine = 0;  // the dump's empty first line
};

class boardDumps {
 public:
  explicit boardDumps(std::istream& trace) : lines_(trace) {}

  // The next dump; `none` at the end of the input.
  dumpFound next();

 private:
  dumpFound readRest(dumpFound found);

  traceLines lines_;
};

}  // namespace record
