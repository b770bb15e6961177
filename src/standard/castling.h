// Castling: where it takes the king and its rook, and what it asks of the position.
#pragma once

#include <array>

#include "standard/position.h"
#include "standard/squares.h"

namespace standard {

constexpr int KING_START_COLUMN = 4;

struct castlingSide {
  int kingTo;
  int rookFrom;
  int rookTo;
};

constexpr castlingSide KING_SIDE{6, 7, 5};
constexpr castlingSide QUEEN_SIDE{2, 0, 3};
constexpr std::array<castlingSide, 2> CASTLING_SIDES{KING_SIDE, QUEEN_SIDE};

// The index of a castling right: white king side, white queen side, black king side, black
// queen side.
constexpr int castlingRight(bool white, const castlingSide& side) {
  return (white ? 0 : 2) + (side.rookFrom == KING_SIDE.rookFrom ? 0 : 1);
}

// The side whose king lands on that column, if castling can take it there.
constexpr const castlingSide* castlingSideTo(int kingColumn) {
  for (const castlingSide& side : CASTLING_SIDES) {
    if (side.kingTo == kingColumn) return &side;
  }
  return nullptr;
}

// The squares between the king and the rook, which must all be empty.
constexpr bool between(const castlingSide& side, int column) {
  return side.rookFrom < KING_START_COLUMN ? column > side.rookFrom && column < KING_START_COLUMN
                                           : column > KING_START_COLUMN && column < side.rookFrom;
}

// The square the king crosses on its way, between where it starts and where it lands.
constexpr int crossedColumn(const castlingSide& side) {
  return (KING_START_COLUMN + side.kingTo) / 2;
}

// Each condition of castling on one side on its own, so that a caller can tell why it is refused.
struct castlingConditions {
  bool piecesAtHome = false;  // the king on its square, the side's rook on its corner
  bool rightKept = false;     // neither has moved, nor the rook been taken
  // By column: the squares between king and rook that hold a piece.
  std::array<bool, BOARD_SIDE> occupied{};
  bool fromCheck = false;      // the king stands attacked
  bool crossesAttack = false;  // the square it crosses is attacked
  bool intoCheck = false;      // the square it lands on is attacked

  bool anyOccupied() const;
  // Whether standard chess lets the side to move castle there.
  bool met() const;
};

// The conditions of castling on that side for the side to move.
castlingConditions castlingConditionsOf(const position& game, const castlingSide& side);

}  // namespace standard
