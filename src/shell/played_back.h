// Drops made again through the rules with the trace held back, ready to go out to the trace's
// output and to the record as a game played straight through would have sent them.
#pragma once

#include <string>
#include <utility>

namespace shell {

// One drop made again, with the trace it wrote; or a place where the game was resumed; or a
// note its record keeps there.
struct playedBackEntry {
  std::string drop;   // the drop's words, as the record keeps them
  std::string trace;  // what the rules wrote for it
  bool resumedHere = false;
  std::string note;

  static playedBackEntry dropOf(std::string words, std::string trace) {
    return {std::move(words), std::move(trace), false, {}};
  }
};

}  // namespace shell
