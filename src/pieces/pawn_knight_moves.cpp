#include <array>

#include "pieces/move_generation.h"
#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"

namespace pieces {
namespace {

constexpr std::array<step, 8> KNIGHT_JUMPS{
    {{1, -2}, {-1, -2}, {-2, -1}, {2, -1}, {1, 2}, {-1, 2}, {-2, 1}, {2, 1}}};

// A white pawn's target y is its own y less 37 (less a further 75 two rows up): one pixel
// below the middle that every other piece uses.
targetPoint pawnTarget(const pawn& piece, int dc, int rowsAhead) {
  if (!piece.isWhite) return stepTarget(piece.x, piece.y, dc, rowsAhead);
  return {static_cast<int>(piece.x) + HALF_SIZE + SIZE * dc,
          static_cast<int>(piece.y) - HALF_SIZE - SIZE * (rowsAhead - 1)};
}

}  // namespace

void pawn::createValidMoves(const boardGrid& chessBoard) {
  const int ahead = isWhite ? -1 : 1;
  const squareIndex oneAhead{index_x, index_y + ahead};
  const squareIndex twoAhead{index_x, index_y + 2 * ahead};
  if (!onBoard(oneAhead)) return;
  const bool oneAheadEmpty = isEmpty(cellAt(chessBoard, oneAhead));
  if (firstMove && onBoard(twoAhead) && oneAheadEmpty && isEmpty(cellAt(chessBoard, twoAhead))) {
    possibleMove.push_back(pawnTarget(*this, 0, 2));
  }
  if (oneAheadEmpty) possibleMove.push_back(pawnTarget(*this, 0, 1));
  for (int dc : {-1, 1}) {
    const squareIndex diagonal{index_x + dc, index_y + ahead};
    if (!onBoard(diagonal) || isEmpty(cellAt(chessBoard, diagonal))) continue;
    possibleMove.push_back(pawnTarget(*this, dc, 1));
    registerIfEnemyKing(*this, cellAt(chessBoard, diagonal));
  }
}

void knight::createValidMoves(const boardGrid& chessBoard) {
  for (step jump : KNIGHT_JUMPS) {
    const squareIndex reached{index_x + jump.dc, index_y + jump.dr};
    if (!onBoard(reached)) continue;
    possibleMove.push_back(stepTarget(x, y, jump.dc, jump.dr));
    registerIfEnemyKing(*this, cellAt(chessBoard, reached));
  }
}

}  // namespace pieces
