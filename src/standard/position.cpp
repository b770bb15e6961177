#include "standard/position.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "standard/castling.h"

namespace standard {
namespace {

constexpr int DOUBLE_STEP = 2;

constexpr std::array<std::string_view, BOARD_SIDE> STARTING_ROWS{
    "rnbqkbnr", "pppppppp", "........", "........", "........", "........", "PPPPPPPP", "RNBQKBNR",
};

// A king or rook that leaves its home square, or a rook taken there, ends the right it held.
void loseCastlingRightsAt(position& game, square s) {
  for (bool white : {true, false}) {
    const int row = homeRow(white);
    for (const castlingSide& side : CASTLING_SIDES) {
      if (s == square{side.rookFrom, row} || s == square{KING_START_COLUMN, row}) {
        game.castling[castlingRight(white, side)] = false;
      }
    }
  }
}

}  // namespace

position startingPosition() {
  position game;
  for (int row = 0; row < BOARD_SIDE; ++row) {
    std::copy(STARTING_ROWS[row].begin(), STARTING_ROWS[row].end(), game.board[row].begin());
  }
  return game;
}

position played(const position& game, const chessMove& move) {
  position next = game;
  const bool white = game.whiteToMove;
  const char piece = at(next.board, move.from);
  at(next.board, move.from) = EMPTY;
  at(next.board, move.to) = move.promotion == EMPTY ? piece : pieceOf(move.promotion, white);
  if (move.enPassant) at(next.board, {move.to.column, move.from.row}) = EMPTY;
  if (move.castling) {
    const castlingSide& side = *castlingSideTo(move.to.column);
    at(next.board, {side.rookTo, move.to.row}) = at(next.board, {side.rookFrom, move.to.row});
    at(next.board, {side.rookFrom, move.to.row}) = EMPTY;
  }
  loseCastlingRightsAt(next, move.from);
  loseCastlingRightsAt(next, move.to);
  next.enPassantTarget.reset();
  if (kindOf(piece) == PAWN && std::abs(move.to.row - move.from.row) == DOUBLE_STEP) {
    next.enPassantTarget = square{move.from.column, (move.from.row + move.to.row) / 2};
  }
  next.whiteToMove = !white;
  return next;
}

}  // namespace standard
