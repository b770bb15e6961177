// Reading a move off the difference between two boards.
#pragma once

#include <optional>

#include "standard/position.h"
#include "standard/squares.h"

namespace record {

// The move of the given side that turns `before` into `after`: one piece leaving its square for
// an empty or enemy one, the king two columns along with its rook beside it, or a pawn taking
// en passant. Empty when the change is anything else, a change of nothing included.
std::optional<standard::chessMove> moveBetween(const standard::pieceGrid& before,
                                               const standard::pieceGrid& after, bool white);

}  // namespace record
