#include "record/board_change.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "standard/castling.h"

namespace record {
namespace {

using standard::belongsTo;
using standard::BOARD_SIDE;
using standard::CASTLING_SIDES;
using standard::castlingSide;
using standard::chessMove;
using standard::EMPTY;
using standard::forward;
using standard::homeRow;
using standard::KING;
using standard::KING_START_COLUMN;
using standard::PAWN;
using standard::pieceGrid;
using standard::pieceOf;
using standard::ROOK;
using standard::square;

constexpr std::size_t PLAIN_MOVE_CHANGES = 2;
constexpr std::size_t EN_PASSANT_CHANGES = 3;
constexpr std::size_t CASTLING_CHANGES = 4;

struct boardPair {
  const pieceGrid& before;
  const pieceGrid& after;
  bool white;

  char was(square s) const { return before[s.row][s.column]; }
  char is(square s) const { return after[s.row][s.column]; }
  // The piece left s, which now stands empty.
  bool left(square s, char piece) const { return was(s) == piece && is(s) == EMPTY; }
  // The piece arrived on s, which held nothing of its own side.
  bool arrived(square s, char piece) const { return is(s) == piece && !belongsTo(was(s), white); }
};

std::vector<square> changedSquares(const boardPair& boards) {
  std::vector<square> changed;
  for (int row = 0; row < BOARD_SIDE; ++row) {
    for (int column = 0; column < BOARD_SIDE; ++column) {
      if (boards.before[row][column] != boards.after[row][column]) changed.push_back({column, row});
    }
  }
  return changed;
}

bool contains(const std::vector<square>& squares, square s) {
  return std::find(squares.begin(), squares.end(), s) != squares.end();
}

std::optional<chessMove> plainMove(const boardPair& boards, square first, square second) {
  for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
    const char piece = boards.was(from);
    if (belongsTo(piece, boards.white) && boards.left(from, piece) && boards.arrived(to, piece)) {
      return chessMove{from, to};
    }
  }
  return std::nullopt;
}

std::optional<chessMove> enPassant(const boardPair& boards, const std::vector<square>& changed) {
  const char pawn = pieceOf(PAWN, boards.white);
  for (square from : changed) {
    for (square to : changed) {
      const square taken{to.column, from.row};
      const bool diagonalStep = to.row == from.row + forward(boards.white) &&
                                (to.column == from.column + 1 || to.column == from.column - 1);
      if (diagonalStep && contains(changed, taken) && boards.left(from, pawn) &&
          boards.was(to) == EMPTY && boards.is(to) == pawn &&
          boards.left(taken, pieceOf(PAWN, !boards.white))) {
        return chessMove{from, to, false, true};
      }
    }
  }
  return std::nullopt;
}

std::optional<chessMove> castling(const boardPair& boards, const std::vector<square>& changed) {
  const int row = homeRow(boards.white);
  const square kingFrom{KING_START_COLUMN, row};
  const char king = pieceOf(KING, boards.white);
  const char rook = pieceOf(ROOK, boards.white);
  for (const castlingSide& side : CASTLING_SIDES) {
    const square kingTo{side.kingTo, row};
    const square rookFrom{side.rookFrom, row};
    const square rookTo{side.rookTo, row};
    const bool shown = contains(changed, kingFrom) && contains(changed, kingTo) &&
                       contains(changed, rookFrom) && contains(changed, rookTo);
    if (shown && boards.left(kingFrom, king) && boards.was(kingTo) == EMPTY &&
        boards.is(kingTo) == king && boards.left(rookFrom, rook) && boards.was(rookTo) == EMPTY &&
        boards.is(rookTo) == rook) {
      return chessMove{kingFrom, kingTo, true};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<chessMove> moveBetween(const pieceGrid& before, const pieceGrid& after, bool white) {
  const boardPair boards{before, after, white};
  const std::vector<square> changed = changedSquares(boards);
  switch (changed.size()) {
    case PLAIN_MOVE_CHANGES:
      return plainMove(boards, changed[0], changed[1]);
    case EN_PASSANT_CHANGES:
      return enPassant(boards, changed);
    case CASTLING_CHANGES:
      return castling(boards, changed);
    default:
      return std::nullopt;
  }
}

}  // namespace record
