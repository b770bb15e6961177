// Squares and the board grid of standard chess: one letter a square, rank 8 as row 0.
#pragma once

#include <array>
#include <string>

namespace standard {

constexpr int BOARD_SIDE = 8;
// Row 0 is the top of the board, black's side: rank 8.
constexpr int WHITE_HOME_ROW = BOARD_SIDE - 1;
constexpr int BLACK_HOME_ROW = 0;

// A piece is a letter: upper case white, lower case black; EMPTY is an empty square.
constexpr char EMPTY = '.';
constexpr char KING = 'K';
constexpr char QUEEN = 'Q';
constexpr char ROOK = 'R';
constexpr char BISHOP = 'B';
constexpr char KNIGHT = 'N';
constexpr char PAWN = 'P';

// What a pawn may become on its last row.
constexpr std::array<char, 4> PROMOTION_KINDS{QUEEN, ROOK, BISHOP, KNIGHT};

struct square {
  int column = 0;
  int row = 0;
  friend bool operator==(square, square) = default;
};

// Cells by row first, then column.
using pieceGrid = std::array<std::array<char, BOARD_SIDE>, BOARD_SIDE>;

constexpr bool onBoard(int column, int row) {
  return column >= 0 && column < BOARD_SIDE && row >= 0 && row < BOARD_SIDE;
}
constexpr bool onBoard(square s) {
  return onBoard(s.column, s.row);
}

constexpr char at(const pieceGrid& board, square s) {
  return board[s.row][s.column];
}
constexpr char& at(pieceGrid& board, square s) {
  return board[s.row][s.column];
}

constexpr bool isWhitePiece(char piece) {
  return piece >= 'A' && piece <= 'Z';
}
constexpr bool isBlackPiece(char piece) {
  return piece >= 'a' && piece <= 'z';
}
constexpr bool belongsTo(char piece, bool white) {
  return white ? isWhitePiece(piece) : isBlackPiece(piece);
}
// The piece's kind as its upper-case letter.
constexpr char kindOf(char piece) {
  return isBlackPiece(piece) ? static_cast<char>(piece - 'a' + 'A') : piece;
}
// The piece of that kind in the given colour.
constexpr char pieceOf(char kind, bool white) {
  return white ? kind : static_cast<char>(kind - 'A' + 'a');
}

constexpr char fileLetter(int column) {
  return static_cast<char>('a' + column);
}
constexpr char rankDigit(int row) {
  return static_cast<char>('0' + BOARD_SIDE - row);
}
// "e4" and the like.
inline std::string squareName(square s) {
  return {fileLetter(s.column), rankDigit(s.row)};
}

// The row a side's pieces start on, and the row its pawns promote on.
constexpr int homeRow(bool white) {
  return white ? WHITE_HOME_ROW : BLACK_HOME_ROW;
}
constexpr int lastRow(bool white) {
  return homeRow(!white);
}
// Rows grow downward, so white's pawns go toward row 0.
constexpr int forward(bool white) {
  return white ? -1 : 1;
}

}  // namespace standard
