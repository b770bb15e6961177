#include <array>

#include "pieces/move_generation.h"
#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

constexpr std::array<step, 8> KING_STEPS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

constexpr int CASTLING_SHIFT = 2;

bool mayStepOnto(const king& piece, const cell& content, int opposingCount) {
  const bool enemyOrEmpty =
      isEmpty(content) || (piece.isWhite ? isBlackCode(content) : isWhiteCode(content));
  return enemyOrEmpty && opposingCount == 0;
}

// Castling looks only at the two squares beside the king, the corner's code and the flags.
bool mayCastle(const king& piece, const boardGrid& chessBoard, int side, int corner) {
  const int row = piece.index_y;
  const squareIndex next{piece.index_x + side, row};
  const squareIndex beyond{piece.index_x + 2 * side, row};
  if (!piece.firstMove || piece.inCheck || !onBoard(next) || !onBoard(beyond)) return false;
  if (!isEmpty(cellAt(chessBoard, next)) || !isEmpty(cellAt(chessBoard, beyond))) return false;
  const int homeRow = piece.isWhite ? ROWS - 1 : 0;
  return chessBoard[homeRow][corner] == (piece.isWhite ? WHITE_ROOK_CODE : BLACK_ROOK_CODE);
}

}  // namespace

void king::createValidMoves(const boardGrid& chessBoard) {
  const attackGrid& opposing = isWhite ? blackAttackBoard : whiteAttackBoard;
  for (step s : KING_STEPS) {
    const squareIndex reached{index_x + s.dc, index_y + s.dr};
    if (!onBoard(reached)) continue;
    if (mayStepOnto(*this, cellAt(chessBoard, reached), opposing[reached.row][reached.column])) {
      possibleMove.push_back(stepTarget(x, y, s.dc, s.dr));
    }
  }
  if (mayCastle(*this, chessBoard, 1, KING_SIDE_CORNER)) {
    possibleMove.push_back(stepTarget(x, y, CASTLING_SHIFT, 0));
  }
  if (mayCastle(*this, chessBoard, -1, QUEEN_SIDE_CORNER)) {
    possibleMove.push_back(stepTarget(x, y, -CASTLING_SHIFT, 0));
  }
}

void king::updateAttackBoard(attackGrid& attackBoard) const {
  for (step s : KING_STEPS) {
    const squareIndex reached{index_x + s.dc, index_y + s.dr};
    if (onBoard(reached)) ++attackBoard[reached.row][reached.column];
  }
}

void king::checkInCheck(const attackGrid& attackBoard) {
  const int count = attackBoard[index_y][index_x];
  traceLine("this ", index_y, " ", index_x, " is ", count);
  inCheck = count > 0;
}

}  // namespace pieces
