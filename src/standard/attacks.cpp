#include "standard/attacks.h"

#include "standard/steps.h"

namespace standard {
namespace {

// Hands each attacker of the square to `found` until it returns true; whether one did.
template <typename Found>
bool findAttackers(const pieceGrid& board, square target, bool byWhite, Found found) {
  const auto holds = [&](square s, char kind) {
    return onBoard(s) && at(board, s) == pieceOf(kind, byWhite);
  };
  const auto byStep = [&](const std::array<step, 8>& steps, char kind) {
    for (step by : steps) {
      const square s = stepped(target, by);
      if (holds(s, kind) && found(s)) return true;
    }
    return false;
  };
  const auto alongLines = [&](const std::array<step, 4>& lines, char lineKind) {
    for (step line : lines) {
      square s = stepped(target, line);
      while (onBoard(s) && at(board, s) == EMPTY) s = stepped(s, line);
      if ((holds(s, lineKind) || holds(s, QUEEN)) && found(s)) return true;
    }
    return false;
  };
  // A pawn attacks forward, so it stands one row behind the square, seen from its side.
  const auto byPawn = [&] {
    for (int side : PAWN_CAPTURE_SIDES) {
      const square s{target.column + side, target.row - forward(byWhite)};
      if (holds(s, PAWN) && found(s)) return true;
    }
    return false;
  };
  return alongLines(STRAIGHT_LINES, ROOK) || alongLines(DIAGONAL_LINES, BISHOP) ||
         byStep(KNIGHT_JUMPS, KNIGHT) || byStep(KING_STEPS, KING) || byPawn();
}

}  // namespace

bool attacked(const pieceGrid& board, square target, bool byWhite) {
  return findAttackers(board, target, byWhite, [](square) { return true; });
}

std::vector<square> attackersOf(const pieceGrid& board, square target, bool byWhite) {
  std::vector<square> attackers;
  findAttackers(board, target, byWhite, [&](square s) {
    attackers.push_back(s);
    return false;
  });
  return attackers;
}

std::optional<square> kingSquare(const pieceGrid& board, bool white) {
  const char king = pieceOf(KING, white);
  for (int row = 0; row < BOARD_SIDE; ++row) {
    for (int column = 0; column < BOARD_SIDE; ++column) {
      if (board[row][column] == king) return square{column, row};
    }
  }
  return std::nullopt;
}

bool inCheck(const position& game) {
  const std::optional<square> king = kingSquare(game.board, game.whiteToMove);
  return king && attacked(game.board, *king, !game.whiteToMove);
}

}  // namespace standard
