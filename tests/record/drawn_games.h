// Positions and traces drawn as text, for the tests of the record.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "record/standard_rules.h"

namespace record::testing {

// Rows top (rank 8) to bottom (rank 1), files a-h left to right; upper case white, lower case
// black, '.' empty; blanks between squares are allowed.
using drawnBoard = std::array<std::string_view, BOARD_SIDE>;

inline constexpr drawnBoard STARTING_BOARD{
    "r n b q k b n r",  //
    "p p p p p p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R N B Q K B N R",  //
};

pieceGrid gridOf(const drawnBoard& rows);
position drawnPosition(const drawnBoard& rows, bool whiteToMove = true);

// "e4" -> column 4, row 4.
square squareNamed(std::string_view name);

// The legal move between the two named squares; the test fails if there is none.
chessMove legalMove(const position& game, std::string_view from, std::string_view to);

// The boards after each move in turn, from the starting board. A move is "e2e4"; castling
// names the rook's move too, "e1g1h1f1". Pieces are simply carried, whatever the rules say.
std::vector<pieceGrid> boardsAfter(const std::vector<std::string_view>& moves);

// A trace as the game writes it: other rule lines, then the board dump, for every board.
struct drawnTrace {
  std::string text;
  std::vector<long> dumpLines;  // the line where each dump starts, counted from 1
};
drawnTrace traceOf(const std::vector<pieceGrid>& boards);

}  // namespace record::testing
