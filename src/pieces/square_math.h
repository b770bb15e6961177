// Square arithmetic: the counting rule, the floor rule, target points and board bounds.
#pragma once

#include <cmath>

#include "pieces/board.h"

namespace pieces {

constexpr int HALF_SIZE = SIZE / 2;  // 37: places a target point near a square's middle
// The columns of the rooks' corners, which castling looks at and moves the rook from.
constexpr int KING_SIDE_CORNER = 7;
constexpr int QUEEN_SIDE_CORNER = 0;

// How many times SIZE can be taken from p while it stays above 0: ceil(p / 75), 0 for p <= 0.
constexpr int countOf(int p) {
  return p <= 0 ? 0 : (p + SIZE - 1) / SIZE;
}

// Zero-based square number of a pixel by the counting rule.
constexpr int countingIndex(int p) {
  return countOf(p) - 1;
}

// Zero-based square number of a pixel by the floor rule.
inline int floorIndex(double p) {
  return static_cast<int>(std::floor(p / SIZE));
}

constexpr bool onBoard(int column, int row) {
  return column >= 0 && column < COLS && row >= 0 && row < ROWS;
}
constexpr bool onBoard(squareIndex s) {
  return onBoard(s.column, s.row);
}

// The square a target point stands for, by the counting rule.
constexpr squareIndex squareOf(targetPoint p) {
  return {countingIndex(p.x), countingIndex(p.y)};
}

// The square of a pixel point by the floor rule.
inline squareIndex floorSquareOf(double x, double y) {
  return {floorIndex(x), floorIndex(y)};
}

// Target point of the square dc columns and dr rows away from a piece at rest at (x, y).
inline targetPoint stepTarget(double x, double y, int dc, int dr) {
  return {static_cast<int>(x) + HALF_SIZE + SIZE * dc, static_cast<int>(y) + HALF_SIZE + SIZE * dr};
}

// Top-left pixel of a square.
constexpr double pixelOf(int index) {
  return static_cast<double>(SIZE * index);
}

inline hitRect restRect(double x, double y, double size) {
  return {x, y, x + size, y + size};
}

inline const cell& cellAt(const boardGrid& board, squareIndex s) {
  return board[s.row][s.column];
}
inline cell& cellAt(boardGrid& board, squareIndex s) {
  return board[s.row][s.column];
}

}  // namespace pieces
