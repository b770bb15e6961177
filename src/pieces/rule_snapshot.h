// The rule state as it stood before a drop, so that a take-back restores the game exactly.
#pragma once

#include <vector>

#include "pieces/abstract_piece.h"

namespace pieces {

class ruleSnapshot {
 public:
  // Records the state before `mover` left its lifted square for `dropSquare`, where `oldString`
  // stood.
  ruleSnapshot(const boardGrid& chessBoard, const abstractPiece& mover, squareIndex dropSquare,
               const cell& oldString);

  // Puts the board, every recorded piece and the shared state back as recorded.
  void restore(boardGrid& chessBoard) const;

 private:
  struct pieceState {
    abstractPiece* piece;
    double x;
    double y;
    hitRect hitbox;
    int index_x;
    int index_y;
    std::vector<targetPoint> possibleMove;
    bool firstMove;
    bool inCheck;
  };

  static pieceState record(abstractPiece& piece);
  static void apply(const pieceState& state);

  boardGrid board_;
  std::vector<abstractPiece*> registry_;
  std::vector<pieceState> pieces_;
  int whiteTurn_;
  attackGrid whiteAttackBoard_;
  attackGrid blackAttackBoard_;
  std::vector<abstractPiece*> attackingKingWhite_;
  std::vector<abstractPiece*> attackingKingBlack_;
};

}  // namespace pieces
