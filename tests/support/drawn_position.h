// Positions of standard chess drawn as eight strings, as the rules tests draw the game's boards.
#pragma once

#include <array>
#include <string_view>

#include "standard/position.h"

namespace standard::testing {

// Rank 8 first; upper case white, lower case black: k q r b n p; '.' empty; blanks between
// squares allowed.
using drawnBoard = std::array<std::string_view, BOARD_SIDE>;

// Throw std::invalid_argument on a row that is not eight squares.
pieceGrid gridOf(const drawnBoard& rows);
// Every castling right kept: castling needs king and rook at home as well.
position drawnPosition(const drawnBoard& rows, bool whiteToMove = true);

// "e4" -> column 4, row 4.
square squareNamed(std::string_view name);

// The legal move between the two named squares, a pawn becoming a queen on its last row;
// throws std::invalid_argument if there is none.
chessMove legalMove(const position& game, std::string_view from, std::string_view to);

}  // namespace standard::testing
