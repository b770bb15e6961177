// The value types the rules work with: squares, target points, board cells, attack counts.
#pragma once

#include <array>
#include <compare>
#include <string>

namespace pieces {

constexpr int SIZE = 75;  // edge of a square in pixels
constexpr int ROWS = 8;
constexpr int COLS = 8;
constexpr int WINDOW_EDGE = SIZE * COLS;  // 600

// A square code such as "wking" or "bpawn"; the empty text is an empty cell, traced as 0.
using cell = std::string;
using boardGrid = std::array<std::array<cell, COLS>, ROWS>;  // [row][column]
using attackGrid = std::array<std::array<int, COLS>, ROWS>;

// A zero-based (column, row) square.
struct squareIndex {
  int column = 0;
  int row = 0;
  friend constexpr auto operator<=>(const squareIndex&, const squareIndex&) = default;
};

// A pixel point that stands for a destination square in a move list.
struct targetPoint {
  int x = 0;
  int y = 0;
  friend constexpr auto operator<=>(const targetPoint&, const targetPoint&) = default;
};

// left, top, right, bottom in window pixels.
struct hitRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend constexpr bool operator==(const hitRect&, const hitRect&) = default;
};

inline bool isEmpty(const cell& c) {
  return c.empty();
}
inline bool isWhiteCode(const cell& c) {
  return !c.empty() && c.front() == 'w';
}
inline bool isBlackCode(const cell& c) {
  return !c.empty() && c.front() == 'b';
}

inline const char* const WHITE_KING_CODE = "wking";
inline const char* const BLACK_KING_CODE = "bking";
inline const char* const WHITE_ROOK_CODE = "wrook";
inline const char* const BLACK_ROOK_CODE = "brook";

}  // namespace pieces
