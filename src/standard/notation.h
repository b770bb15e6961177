// Writing a move down: Standard Algebraic Notation for the record, long algebraic for comments.
#pragma once

#include <string>

#include "standard/position.h"

namespace standard {

// The legal move in Standard Algebraic Notation: the piece letter, the fewest origin coordinates
// that tell it from a twin that could legally go there too, x for a capture, the square, = and
// the kind a pawn becomes, and + or # for what it does to the other side.
std::string standardAlgebraic(const position& game, const chessMove& move);

// The move as its two squares, "e2-e4" or "e4xd5", legal or not.
std::string longAlgebraic(const position& game, const chessMove& move);

}  // namespace standard
