// An interrupted game played again through the rules, to where it stood.
#pragma once

#include <string>
#include <vector>

#include "collection/kept_drops.h"

namespace shell {

// One kept drop played again, with the trace it wrote; or a place where the game was resumed.
struct replayedEntry {
  std::string drop;   // the drop's words, as kept
  std::string trace;  // what the rules wrote for it
  bool resumedHere = false;
};

// Plays the kept drops again on the game as it stands, the starting position, with the trace held
// back. Empty when they played back as they were played, each one a drop and the trace the same
// to the byte; otherwise why not, and the game is as far as they got.
std::string playAgain(const collection::keptDrops& drops, std::vector<replayedEntry>& replayed);

}  // namespace shell
