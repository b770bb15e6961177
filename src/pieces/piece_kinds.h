// The six kinds of piece. Each supplies its own move generator.
#pragma once

#include "pieces/abstract_piece.h"

namespace pieces {

class rook : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::rook; }
  void createValidMoves(const boardGrid& chessBoard) override;
};

class pawn : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::pawn; }
  void createValidMoves(const boardGrid& chessBoard) override;

  bool firstMove = true;
};

class bishop : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::bishop; }
  void createValidMoves(const boardGrid& chessBoard) override;
};

class king : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::king; }
  void createValidMoves(const boardGrid& chessBoard) override;
  // Adds one on each neighbour square of the king to its own colour's board.
  void updateAttackBoard(attackGrid& attackBoard) const;
  // Sets inCheck from the count on the king's square and traces it.
  void checkInCheck(const attackGrid& attackBoard);

  bool firstMove = true;
  bool inCheck = false;
};

class knight : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::knight; }
  void createValidMoves(const boardGrid& chessBoard) override;
};

class queen : public abstractPiece {
 public:
  using abstractPiece::abstractPiece;
  pieceKind kind() const override { return pieceKind::queen; }
  void createValidMoves(const boardGrid& chessBoard) override;
};

// The first registered king of a colour, or null once it has been captured.
king* findKing(bool white);

}  // namespace pieces
