// Positions and traces drawn as text, for the tests of the record.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board_fixture.h"
#include "record/standard_rules.h"

namespace record::testing {

// Boards drawn as the rules tests draw them: rank 8 first, upper case white, '.' empty.
using pieces::testing::drawnBoard;
inline constexpr drawnBoard STARTING_BOARD = pieces::testing::STARTING_POSITION;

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
