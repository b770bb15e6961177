#include "standard/castling.h"

#include <algorithm>

#include "standard/attacks.h"

namespace standard {

bool castlingConditions::anyOccupied() const {
  return std::find(occupied.begin(), occupied.end(), true) != occupied.end();
}

bool castlingConditions::met() const {
  return piecesAtHome && rightKept && !anyOccupied() && !fromCheck && !crossesAttack && !intoCheck;
}

castlingConditions castlingConditionsOf(const position& game, const castlingSide& side) {
  const bool white = game.whiteToMove;
  const int row = homeRow(white);
  const auto attackedAt = [&](int column) { return attacked(game.board, {column, row}, !white); };
  castlingConditions conditions;
  conditions.piecesAtHome = at(game.board, {KING_START_COLUMN, row}) == pieceOf(KING, white) &&
                            at(game.board, {side.rookFrom, row}) == pieceOf(ROOK, white);
  conditions.rightKept = game.castling[castlingRight(white, side)];
  for (int column = 0; column < BOARD_SIDE; ++column) {
    conditions.occupied[column] = between(side, column) && game.board[row][column] != EMPTY;
  }
  conditions.fromCheck = attackedAt(KING_START_COLUMN);
  conditions.crossesAttack = attackedAt(crossedColumn(side));
  conditions.intoCheck = attackedAt(side.kingTo);
  return conditions;
}

}  // namespace standard
