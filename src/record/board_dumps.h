// Finding the board dumps among the other lines of a trace.
#pragma once

#include <optional>
#include <string_view>

#include "standard/squares.h"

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

// Dumps found in lines handed over one at a time, as a trace arrives.
class dumpReader {
 public:
  // Takes the next line, without its line end; `ended` is false for a last line that stops
  // short of its newline. Gives a dump when this line ends one, whole or broken.
  std::optional<dumpFound> take(std::string_view text, long number, bool ended);
  // The input has ended: gives the incomplete dump if one was begun.
  std::optional<dumpFound> end();

 private:
  std::optional<long> emptyLine_;  // the last line, if it was empty and no dump is open
  std::optional<dumpFound> open_;  // a dump whose first board row has been read
  int offset_ = 0;                 // of the next line, from the open dump's empty first line
};

}  // namespace record
