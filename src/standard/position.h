// A position of standard chess and what a move leaves behind.
#pragma once

#include <array>
#include <optional>

#include "standard/squares.h"

namespace standard {

struct position {
  pieceGrid board{};
  bool whiteToMove = true;
  // Indexed by castlingRight(): neither the king nor that rook has moved, nor the rook been
  // taken. Castling needs the pieces at home as well.
  std::array<bool, 4> castling{true, true, true, true};
  // The square a pawn passed over on the last move's two-square step, where it may be taken.
  std::optional<square> enPassantTarget;
  friend bool operator==(const position&, const position&) = default;
};

// A move as the board shows it: the king's two-square step for castling, the pawn's diagonal
// step onto the empty target for en passant, and the kind a pawn becomes on its last row.
struct chessMove {
  square from;
  square to;
  bool castling = false;
  bool enPassant = false;
  char promotion = EMPTY;  // a kind from PROMOTION_KINDS, or EMPTY for none
  friend bool operator==(const chessMove&, const chessMove&) = default;
};

// The position every game starts from, white to move.
position startingPosition();

// The position after the move, legal or not, the other side to move: a pawn without a
// promotion stays a pawn on its last row.
position played(const position& game, const chessMove& move);

}  // namespace standard
