// Positions and traces drawn as text, for the tests of the record.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "standard/position.h"
#include "tests/support/board_fixture.h"
#include "tests/support/drawn_position.h"

namespace record::testing {

using standard::chessMove;
using standard::pieceGrid;
using standard::position;
using standard::square;
using standard::testing::drawnBoard;
using standard::testing::drawnPosition;
using standard::testing::gridOf;
using standard::testing::legalMove;
using standard::testing::squareNamed;

inline constexpr drawnBoard STARTING_BOARD = pieces::testing::STARTING_POSITION;

// The boards after each move in turn, from the starting board. A move is "e2e4"; castling
// names the rook's move too, "e1g1h1f1". Pieces are simply carried, whatever the rules say.
std::vector<pieceGrid> boardsAfter(const std::vector<std::string_view>& moves);

// A trace as the game writes it: other rule lines, then the board dump, for every board.
struct drawnTrace {
  std::string text;
  std::vector<long> dumpLines;  // the line where each dump starts, counted from 1
};
drawnTrace traceOf(const std::vector<pieceGrid>& boards);
// Where the line, counted from 1, starts in the text.
std::size_t startOfLine(const std::string& text, long line);

// The shortest mate: black mates on its second move.
inline const std::vector<std::string_view> FOOLS_MATE{"f2f3", "e7e5", "g2g4", "d8h4"};

}  // namespace record::testing
