// The steps pieces move by, shared by the move generator and the attack tests.
#pragma once

#include <array>

#include "standard/squares.h"

namespace standard {

struct step {
  int dc;
  int dr;
};

constexpr std::array<step, 8> KNIGHT_JUMPS{
    {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};
constexpr std::array<step, 8> KING_STEPS{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr std::array<step, 4> STRAIGHT_LINES{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<step, 4> DIAGONAL_LINES{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// A pawn takes one column to either side.
constexpr std::array<int, 2> PAWN_CAPTURE_SIDES{-1, 1};

constexpr square stepped(square s, step by, int times = 1) {
  return {s.column + by.dc * times, s.row + by.dr * times};
}

}  // namespace standard
