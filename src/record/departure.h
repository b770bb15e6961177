// Why standard chess refuses a move that the game committed.
#pragma once

#include <string>

#include "standard/position.h"

namespace record {

// The reason, as a phrase that follows the move's name: "castles through an attacked square".
// `move` is one that legalMoves() does not hold, or a pawn's step onto its last row.
std::string departureReason(const standard::position& game, const standard::chessMove& move);

// The comment that ends a record at that move.
std::string departureComment(const standard::position& game, const standard::chessMove& move);

}  // namespace record
