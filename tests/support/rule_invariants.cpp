#include "rule_invariants.h"

#include <array>
#include <cstdlib>

#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"

namespace pieces::testing {
namespace {

constexpr std::array<std::array<int, 2>, 8> KNIGHT{
    {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};
constexpr std::array<std::array<int, 2>, 4> STRAIGHT{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<std::array<int, 2>, 4> DIAGONAL{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

std::string codeFor(bool white, const char* kind) {
  return std::string(white ? "w" : "b") + kind;
}

bool holds(const boardGrid& board, int column, int row, const std::string& code) {
  return onBoard(column, row) && board[row][column] == code;
}

// The first occupied square along a ray holds one of the given codes.
bool rayHits(const boardGrid& board, squareIndex from, int dc, int dr, const std::string& first,
             const std::string& second) {
  for (int column = from.column + dc, row = from.row + dr; onBoard(column, row);
       column += dc, row += dr) {
    const cell& content = board[row][column];
    if (!isEmpty(content)) return content == first || content == second;
  }
  return false;
}

std::string describe(squareIndex s) {
  return "(" + std::to_string(s.column) + ", " + std::to_string(s.row) + ")";
}

}  // namespace

bool squareAttacked(const boardGrid& chessBoard, squareIndex square, bool byWhite) {
  const std::string knightCode = codeFor(byWhite, "knight");
  for (auto [dc, dr] : KNIGHT) {
    if (holds(chessBoard, square.column + dc, square.row + dr, knightCode)) return true;
  }
  const std::string kingCode = codeFor(byWhite, "king");
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      if ((dc != 0 || dr != 0) &&
          holds(chessBoard, square.column + dc, square.row + dr, kingCode)) {
        return true;
      }
    }
  }
  // A white pawn attacks the row above it, so it stands one row below the square.
  const int pawnRow = square.row + (byWhite ? 1 : -1);
  const std::string pawnCode = codeFor(byWhite, "pawn");
  if (holds(chessBoard, square.column - 1, pawnRow, pawnCode) ||
      holds(chessBoard, square.column + 1, pawnRow, pawnCode)) {
    return true;
  }
  const std::string queenCode = codeFor(byWhite, "queen");
  for (auto [dc, dr] : STRAIGHT) {
    if (rayHits(chessBoard, square, dc, dr, codeFor(byWhite, "rook"), queenCode)) return true;
  }
  for (auto [dc, dr] : DIAGONAL) {
    if (rayHits(chessBoard, square, dc, dr, codeFor(byWhite, "bishop"), queenCode)) return true;
  }
  return false;
}

std::vector<std::string> boardProblems(const boardGrid& chessBoard) {
  std::vector<std::string> problems;
  std::array<std::array<int, COLS>, ROWS> standing{};
  for (const abstractPiece* piece : abstractPiece::amountOfPieces) {
    const squareIndex s = piece->square();
    if (!onBoard(s)) {
      problems.push_back(piece->text() + " is registered off the board");
      continue;
    }
    ++standing[s.row][s.column];
    if (cellAt(chessBoard, s) != piece->code()) {
      problems.push_back(piece->text() + " stands on " + describe(s) + " holding '" +
                         cellAt(chessBoard, s) + "'");
    }
    if (piece->x != pixelOf(s.column) || piece->y != pixelOf(s.row) ||
        piece->hitbox != restRect(piece->x, piece->y, piece->size) || !piece->visible) {
      problems.push_back(piece->text() + " on " + describe(s) + " is not at rest there");
    }
  }
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLS; ++column) {
      const bool occupied = !isEmpty(chessBoard[row][column]);
      if (standing[row][column] != (occupied ? 1 : 0)) {
        problems.push_back(describe({column, row}) + " holds '" + chessBoard[row][column] +
                           "' and " + std::to_string(standing[row][column]) + " registered pieces");
      }
    }
  }
  for (bool white : {true, false}) {
    if (findKing(white) == nullptr)
      problems.push_back(white ? "white king captured" : "black king captured");
  }
  return problems;
}

std::string moverKingProblem(const boardGrid& chessBoard) {
  const bool moverWhite = !abstractPiece::whiteToMove();
  const king* k = findKing(moverWhite);
  if (k == nullptr || !squareAttacked(chessBoard, k->square(), !moverWhite)) return {};
  return std::string(moverWhite ? "white" : "black") + " king left attacked on " +
         describe(k->square());
}

}  // namespace pieces::testing
