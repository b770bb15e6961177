#include <algorithm>

#include "pieces/check_response.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

// Where the checker stands as seen from the king: each component -1, 0 or +1.
struct bearing {
  int columnSign;
  int rowSign;
};

int sign(int value) {
  return (value > 0) - (value < 0);
}

bearing bearingOf(squareIndex checker, squareIndex kingSquare) {
  return {sign(checker.column - kingSquare.column), sign(checker.row - kingSquare.row)};
}

const char* bearingWord(bearing b) {
  if (b.columnSign > 0) return b.rowSign < 0 ? "top right" : b.rowSign > 0 ? "bot right" : "right";
  if (b.columnSign < 0) return b.rowSign < 0 ? "top left" : b.rowSign > 0 ? "bot left" : "left";
  return b.rowSign < 0 ? "top" : "bot";
}

// Whether `value` lies past `reference` as seen from a checker whose bearing is `directionSign`.
bool beyond(int value, int reference, int directionSign) {
  if (directionSign > 0) return value < reference;
  if (directionSign < 0) return value > reference;
  return value == reference;
}

// Whether `s` lies past `from` as seen from the checker: toward the king from the checker,
// or behind the king.
bool awayFromChecker(squareIndex s, squareIndex from, bearing b) {
  return beyond(s.column, from.column, b.columnSign) && beyond(s.row, from.row, b.rowSign);
}

bool holdsKing(const boardGrid& chessBoard, squareIndex s) {
  const cell& content = cellAt(chessBoard, s);
  return content == WHITE_KING_CODE || content == BLACK_KING_CODE;
}

// A defender other than the king keeps its capture of the checker and its blocking moves.
void narrowDefender(boardGrid& chessBoard, abstractPiece& checker, abstractPiece& piece) {
  std::vector<targetPoint> badMoves;
  for (targetPoint point : piece.possibleMove) {
    if (squareOf(point) != checker.square()) badMoves.push_back(point);
  }
  abstractPiece::findLocation(chessBoard, &checker, &piece, badMoves);
  for (targetPoint point : badMoves) {
    traceLine(point);
    removePoint(piece.possibleMove, point);
  }
}

// The king may not step back along the checking line, onto the square behind it.
void removeSquareBehindKing(king& defender, const abstractPiece& checker) {
  const bearing b = bearingOf(checker.square(), defender.square());
  std::erase_if(defender.possibleMove, [&](targetPoint point) {
    return awayFromChecker(floorSquareOf(point.x, point.y), defender.square(), b);
  });
}

}  // namespace

void respondToLineCheck(boardGrid& chessBoard, abstractPiece& checker, king& defender) {
  for (abstractPiece* piece : abstractPiece::amountOfPieces) piece->possibleMove.clear();
  (defender.isWhite ? abstractPiece::attackingKingWhite : abstractPiece::attackingKingBlack)
      .clear();
  regenerate(checker, chessBoard);
  const std::vector<abstractPiece*> registry = abstractPiece::amountOfPieces;
  for (abstractPiece* piece : registry) {
    if (piece->isWhite != defender.isWhite) continue;
    regenerate(*piece, chessBoard);
    if (!piece->isKind(pieceKind::king)) narrowDefender(chessBoard, checker, *piece);
  }
  removeSquareBehindKing(defender, checker);
}

void abstractPiece::findLocation(boardGrid& chessBoard, abstractPiece* attacker,
                                 abstractPiece* piece, std::vector<targetPoint>& badMoves) {
  const king* defender = findKing(whiteToMove());
  std::vector<squareIndex> attackingMoves;
  for (targetPoint point : attacker->possibleMove) attackingMoves.push_back(squareOf(point));
  traceLine(attackingMoves);
  const bearing b = bearingOf(attacker->square(), defender->square());
  traceLine(bearingWord(b));
  std::vector<squareIndex> removeList;
  for (squareIndex s : attackingMoves) {
    if (!awayFromChecker(s, attacker->square(), b) || holdsKing(chessBoard, s))
      removeList.push_back(s);
  }
  createBlockingMoves(attackingMoves, removeList, piece, badMoves);
}

void abstractPiece::createBlockingMoves(std::vector<squareIndex>& attackingMoves,
                                        const std::vector<squareIndex>& removeList,
                                        abstractPiece* piece, std::vector<targetPoint>& badMoves) {
  for (squareIndex s : removeList) {
    const auto found = std::find(attackingMoves.begin(), attackingMoves.end(), s);
    if (found != attackingMoves.end()) attackingMoves.erase(found);
  }
  traceLine("Attacking Moves ", attackingMoves);
  traceLine(static_cast<const abstractPiece*>(piece), " moves ", piece->possibleMove);
  for (targetPoint point : piece->possibleMove) {
    const squareIndex s = squareOf(point);
    traceLine("move = ", point, " index = ", s);
    if (std::find(attackingMoves.begin(), attackingMoves.end(), s) != attackingMoves.end()) {
      removePoint(badMoves, point);
    }
  }
}

}  // namespace pieces
