#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

// A pawn attacks its two forward diagonals, whatever they hold; its straight steps never count.
void markPawnDiagonals(const abstractPiece& piece, attackGrid& board) {
  const int row = piece.index_y + (piece.isWhite ? -1 : 1);
  if (row < 0 || row >= ROWS) return;
  for (int column : {piece.index_x + 1, piece.index_x - 1}) {
    if (column >= 0 && column < COLS) ++board[row][column];
  }
}

void markMoveList(const abstractPiece& piece, attackGrid& board) {
  for (targetPoint point : piece.possibleMove) {
    const squareIndex s = squareOf(point);
    ++board[s.row][s.column];
  }
}

void markAttacks(abstractPiece& piece) {
  attackGrid& board =
      piece.isWhite ? abstractPiece::whiteAttackBoard : abstractPiece::blackAttackBoard;
  switch (piece.kind()) {
    case pieceKind::king:
      static_cast<king&>(piece).updateAttackBoard(board);
      break;
    case pieceKind::pawn:
      markPawnDiagonals(piece, board);
      break;
    default:
      markMoveList(piece, board);
      break;
  }
}

void traceKingFlags(const king& piece) {
  traceLine("this piece is white: ", piece.isWhite);
  traceLine("this piece is in check: ", piece.inCheck);
}

}  // namespace

void abstractPiece::handleAttackBoard(boardGrid& chessBoard) {
  attackingKingWhite.clear();
  attackingKingBlack.clear();
  for (abstractPiece* piece : amountOfPieces) {
    piece->possibleMove.clear();
    piece->createValidMoves(chessBoard);
  }
  // Only now: the kings above filtered their steps by the counts of the previous rebuild.
  whiteAttackBoard = {};
  blackAttackBoard = {};
  for (abstractPiece* piece : amountOfPieces) markAttacks(*piece);
}

void abstractPiece::checkKingSafety(int moveNum1, int moveNum2) {
  for (abstractPiece* piece : amountOfPieces) {
    if (!piece->isKind(pieceKind::king)) continue;
    auto& k = static_cast<king&>(*piece);
    if (whiteTurn % 2 == moveNum1 && k.isWhite) {
      traceLine("ran");
      k.checkInCheck(blackAttackBoard);
    } else if (whiteTurn % 2 == moveNum2 && !k.isWhite) {
      k.checkInCheck(whiteAttackBoard);
    }
    traceKingFlags(k);
  }
}

}  // namespace pieces
