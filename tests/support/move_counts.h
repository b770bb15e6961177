// Counting the move sequences of standard chess from a position, as published counts do.
#pragma once

#include "standard/position.h"

namespace standard::testing {

// The number of sequences of legal moves `depth` plies long.
unsigned long moveSequences(const position& game, int depth);

}  // namespace standard::testing
