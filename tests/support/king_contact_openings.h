// Openings that bring one king next to the square on which the other king lands when it
// castles, with king and rook still at home and pieces all around: random play goes on from
// them to reach the positions where a castling king could end beside the enemy king.
#pragma once

#include <string>
#include <vector>

#include "tests/support/standard_oracle.h"

namespace pieces::testing {

struct kingContactOpening {
  const char* name;
  // Moves from the starting position, as "e2-e3 f7-f5 ...".
  const char* moves;
};

const std::vector<kingContactOpening>& kingContactOpenings();

// The moves of an opening, in order.
std::vector<oracle::move> movesOf(const kingContactOpening& opening);

}  // namespace pieces::testing
