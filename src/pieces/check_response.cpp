#include "pieces/check_response.h"

#include <algorithm>

#include "pieces/rule_snapshot.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

std::vector<abstractPiece*>& checkersOf(bool white) {
  return white ? abstractPiece::attackingKingWhite : abstractPiece::attackingKingBlack;
}

const attackGrid& opposingBoard(bool white) {
  return white ? abstractPiece::blackAttackBoard : abstractPiece::whiteAttackBoard;
}

void clearEveryList() {
  for (abstractPiece* piece : abstractPiece::amountOfPieces) piece->possibleMove.clear();
}

// The enemy piece on the drop square: still registered while the rules run, it is captured
// once they are done, so its attacks on the mover's king do not count.
const abstractPiece* pieceToBeCaptured(const abstractPiece& mover, squareIndex dropSquare) {
  for (const abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece != &mover && piece->isWhite != mover.isWhite && piece->square() == dropSquare) {
      return piece;
    }
  }
  return nullptr;
}

// Kings never stand on a checker list, so the enemy king is found by its neighbour squares,
// counted as the attack boards count them.
bool besideEnemyKing(const abstractPiece& mover, const abstractPiece* captured) {
  const king* own = findKing(mover.isWhite);
  const king* enemy = findKing(!mover.isWhite);
  if (own == nullptr || enemy == nullptr || enemy == captured) return false;
  attackGrid reach{};
  enemy->updateAttackBoard(reach);
  return reach[own->index_y][own->index_x] > 0;
}

bool leavesOwnKingAttacked(const abstractPiece& mover, squareIndex dropSquare) {
  const abstractPiece* captured = pieceToBeCaptured(mover, dropSquare);
  for (const abstractPiece* checker : checkersOf(mover.isWhite)) {
    if (checker != captured) return true;
  }
  return besideEnemyKing(mover, captured);
}

void respondToDoubleCheck(const boardGrid& chessBoard, king& defender) {
  traceLine("Double Check");
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece != &defender) piece->possibleMove.clear();
  }
  regenerate(defender, chessBoard);
  traceLine(defender.possibleMove);
  traceLine(defender.index_x);
  traceLine(defender.index_y);
  traceLine(defender.x);
  traceLine(defender.y);
  const attackGrid& opposing = opposingBoard(defender.isWhite);
  std::vector<targetPoint> bad;
  for (targetPoint point : defender.possibleMove) {
    const squareIndex s = squareOf(point);
    traceLine("Move ", point, " index = ", s.column, " ", s.row);
    if (opposing[s.row][s.column] > 0) bad.push_back(point);
  }
  for (targetPoint point : bad) removePoint(defender.possibleMove, point);
  traceLine("kingmove ", defender.possibleMove);
}

void respondToKnightCheck(const boardGrid& chessBoard, const abstractPiece& checker, bool white) {
  clearEveryList();
  traceLine("Run");
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->isWhite != white) continue;
    regenerate(*piece, chessBoard);
    if (!white) traceLine(static_cast<const abstractPiece*>(piece));
    if (!piece->isKind(pieceKind::king)) {
      std::erase_if(piece->possibleMove,
                    [&](targetPoint point) { return squareOf(point) != checker.square(); });
    }
    if (!white) traceLine(piece->possibleMove);
  }
}

void respondToSingleCheck(boardGrid& chessBoard, abstractPiece& checker, king& defender) {
  if (!defender.isWhite) traceLine("Single Check");
  traceLine(checker.index_x, " ", checker.index_y);
  if (checker.isKind(pieceKind::knight)) {
    respondToKnightCheck(chessBoard, checker, defender.isWhite);
  } else {
    respondToLineCheck(chessBoard, checker, defender);
  }
}

}  // namespace

void regenerate(abstractPiece& piece, const boardGrid& chessBoard) {
  piece.possibleMove.clear();
  piece.createValidMoves(chessBoard);
}

bool removePoint(std::vector<targetPoint>& list, targetPoint point) {
  const auto found = std::find(list.begin(), list.end(), point);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void respondToCheck(boardGrid& chessBoard) {
  const bool white = abstractPiece::whiteToMove();
  const std::vector<abstractPiece*>& checkers = checkersOf(white);
  king* defender = findKing(white);
  if (checkers.empty() || defender == nullptr || !defender->inCheck) return;
  if (checkers.size() >= 2) {
    respondToDoubleCheck(chessBoard, *defender);
  } else {
    respondToSingleCheck(chessBoard, *checkers.front(), *defender);
  }
}

void abstractPiece::runCheckResponse(boardGrid& chessBoard, squareIndex dropSquare) {
  if (leavesOwnKingAttacked(*this, dropSquare)) {
    traceLine(isWhite ? "pinned white" : "pinned black");
    takeBack(chessBoard);
  } else {
    respondToCheck(chessBoard);
  }
  traceLine(attackingKingWhite);
  traceLine(attackingKingBlack);
}

}  // namespace pieces
