#include "tests/support/rule_invariants.h"

#include <array>
#include <cstdlib>

#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"
#include "tests/support/standard_oracle.h"

namespace pieces::testing {
namespace {

std::string describe(squareIndex s) {
  return "(" + std::to_string(s.column) + ", " + std::to_string(s.row) + ")";
}

}  // namespace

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
  if (k == nullptr || !oracle::attacked(chessBoard, k->square(), !moverWhite)) return {};
  return std::string(moverWhite ? "white" : "black") + " king left attacked on " +
         describe(k->square());
}

}  // namespace pieces::testing
