// Where castling takes the king and its rook.
#pragma once

#include <array>

#include "chess_board.h"

namespace record {

constexpr int KING_START_COLUMN = 4;

struct castlingSide {
  int kingTo;
  int rookFrom;
  int rookTo;
};

constexpr castlingSide KING_SIDE{6, 7, 5};
constexpr castlingSide QUEEN_SIDE{2, 0, 3};
constexpr std::array<castlingSide, 2> CASTLING_SIDES{KING_SIDE, QUEEN_SIDE};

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

// The squares the king stands on, crosses or lands on, none of which may be attacked.
constexpr bool kingPath(const castlingSide& side, int column) {
  return side.kingTo < KING_START_COLUMN ? column >= side.kingTo && column <= KING_START_COLUMN
                                         : column >= KING_START_COLUMN && column <= side.kingTo;
}

}  // namespace record
