// Which pieces attack a square, and whether a king stands in check.
#pragma once

#include <optional>
#include <vector>

#include "standard/position.h"
#include "standard/squares.h"

namespace standard {

// Whether a piece of the given colour attacks the square.
bool attacked(const pieceGrid& board, square target, bool byWhite);

// The squares of the pieces of the given colour that attack the square.
std::vector<square> attackersOf(const pieceGrid& board, square target, bool byWhite);

// Where the king of that colour stands, if it is on the board.
std::optional<square> kingSquare(const pieceGrid& board, bool white);

// Whether the side to move has its king attacked.
bool inCheck(const position& game);

}  // namespace standard
