#include "drawn_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "pieces/trace.h"

namespace record::testing {
namespace {

// What the rules write before a dump: not one of these lines is part of it.
constexpr std::array<std::string_view, 4> RULE_LINES{"valid move", "[(337, 338), (337, 413)]",
                                                     "True", "[]"};

std::string codeOf(char piece) {
  if (piece == EMPTY) return "";
  const std::string colour = isWhitePiece(piece) ? "w" : "b";
  switch (kindOf(piece)) {
    case KING:
      return colour + "king";
    case QUEEN:
      return colour + "queen";
    case ROOK:
      return colour + "rook";
    case BISHOP:
      return colour + "bishop";
    case KNIGHT:
      return colour + "knight";
    default:
      return colour + "pawn";
  }
}

}  // namespace

pieceGrid gridOf(const drawnBoard& rows) {
  pieceGrid grid{};
  for (int row = 0; row < BOARD_SIDE; ++row) {
    std::string squares(rows[row]);
    std::erase(squares, ' ');
    EXPECT_EQ(squares.size(), static_cast<std::size_t>(BOARD_SIDE)) << rows[row];
    std::copy_n(squares.begin(), BOARD_SIDE, grid[row].begin());
  }
  return grid;
}

position drawnPosition(const drawnBoard& rows, bool whiteToMove) {
  position game;
  game.board = gridOf(rows);
  game.whiteToMove = whiteToMove;
  return game;
}

square squareNamed(std::string_view name) {
  return {name[0] - 'a', BOARD_SIDE - (name[1] - '0')};
}

chessMove legalMove(const position& game, std::string_view from, std::string_view to) {
  for (const chessMove& move : legalMoves(game)) {
    if (move.from == squareNamed(from) && move.to == squareNamed(to)) return move;
  }
  ADD_FAILURE() << from << "-" << to << " is not legal here";
  return {squareNamed(from), squareNamed(to)};
}

std::vector<pieceGrid> boardsAfter(const std::vector<std::string_view>& moves) {
  std::vector<pieceGrid> boards;
  pieceGrid board = gridOf(STARTING_BOARD);
  for (std::string_view move : moves) {
    for (std::size_t at = 0; at + 4 <= move.size(); at += 4) {
      const square from = squareNamed(move.substr(at, 2));
      const square to = squareNamed(move.substr(at + 2, 2));
      board[to.row][to.column] = board[from.row][from.column];
      board[from.row][from.column] = EMPTY;
    }
    boards.push_back(board);
  }
  return boards;
}

drawnTrace traceOf(const std::vector<pieceGrid>& boards) {
  std::ostringstream text;
  pieces::setTraceStream(&text);
  drawnTrace trace;
  long lines = 0;
  for (const pieceGrid& board : boards) {
    for (std::string_view line : RULE_LINES) text << line << '\n';
    lines += static_cast<long>(RULE_LINES.size());
    pieces::boardGrid cells;
    for (int row = 0; row < BOARD_SIDE; ++row) {
      for (int column = 0; column < BOARD_SIDE; ++column) {
        cells[row][column] = codeOf(board[row][column]);
      }
    }
    trace.dumpLines.push_back(lines + 1);
    pieces::traceBoardDump(cells, {}, {});
    const std::string written = text.str();
    lines = static_cast<long>(std::count(written.begin(), written.end(), '\n'));
  }
  pieces::setTraceStream(nullptr);
  trace.text = text.str();
  return trace;
}

}  // namespace record::testing
