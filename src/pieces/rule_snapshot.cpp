#include "pieces/rule_snapshot.h"

#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"

namespace pieces {
namespace {

bool* firstMoveOf(abstractPiece& piece) {
  if (piece.isKind(pieceKind::pawn)) return &static_cast<pawn&>(piece).firstMove;
  if (piece.isKind(pieceKind::king)) return &static_cast<king&>(piece).firstMove;
  return nullptr;
}

bool* inCheckOf(abstractPiece& piece) {
  return piece.isKind(pieceKind::king) ? &static_cast<king&>(piece).inCheck : nullptr;
}

}  // namespace

ruleSnapshot::ruleSnapshot(const boardGrid& chessBoard, const abstractPiece& mover,
                           squareIndex dropSquare, const cell& oldString)
    : board_(chessBoard),
      registry_(abstractPiece::amountOfPieces),
      whiteTurn_(abstractPiece::whiteTurn),
      whiteAttackBoard_(abstractPiece::whiteAttackBoard),
      blackAttackBoard_(abstractPiece::blackAttackBoard),
      attackingKingWhite_(abstractPiece::attackingKingWhite),
      attackingKingBlack_(abstractPiece::attackingKingBlack) {
  cellAt(board_, dropSquare) = oldString;
  cellAt(board_, *mover.lastLocation) = mover.tempString;
  for (abstractPiece* piece : registry_) pieces_.push_back(record(*piece));
  for (pieceState& state : pieces_) {
    if (state.piece != &mover) continue;
    // The mover is recorded at rest on the square it was lifted from.
    state.x = pixelOf(mover.lastLocation->column);
    state.y = pixelOf(mover.lastLocation->row);
    state.hitbox = restRect(state.x, state.y, mover.size);
  }
}

ruleSnapshot::pieceState ruleSnapshot::record(abstractPiece& piece) {
  const bool* firstMove = firstMoveOf(piece);
  const bool* inCheck = inCheckOf(piece);
  return {&piece,
          piece.x,
          piece.y,
          piece.hitbox,
          piece.index_x,
          piece.index_y,
          piece.possibleMove,
          firstMove != nullptr && *firstMove,
          inCheck != nullptr && *inCheck};
}

void ruleSnapshot::apply(const pieceState& state) {
  abstractPiece& piece = *state.piece;
  piece.x = state.x;
  piece.y = state.y;
  piece.hitbox = state.hitbox;
  piece.index_x = state.index_x;
  piece.index_y = state.index_y;
  piece.possibleMove = state.possibleMove;
  if (bool* firstMove = firstMoveOf(piece)) *firstMove = state.firstMove;
  if (bool* inCheck = inCheckOf(piece)) *inCheck = state.inCheck;
}

void ruleSnapshot::restore(boardGrid& chessBoard) const {
  chessBoard = board_;
  for (const pieceState& state : pieces_) apply(state);
  abstractPiece::amountOfPieces = registry_;
  abstractPiece::whiteTurn = whiteTurn_;
  abstractPiece::whiteAttackBoard = whiteAttackBoard_;
  abstractPiece::blackAttackBoard = blackAttackBoard_;
  abstractPiece::attackingKingWhite = attackingKingWhite_;
  abstractPiece::attackingKingBlack = attackingKingBlack_;
}

}  // namespace pieces
