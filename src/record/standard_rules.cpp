#include "standard_rules.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace record {
namespace {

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
constexpr std::array<int, 2> PAWN_CAPTURE_SIDES{-1, 1};
constexpr int PAWN_START_OFFSET = 1;  // rows between a side's home row and its pawns' row

constexpr std::array<std::string_view, BOARD_SIDE> STARTING_ROWS{
    "rnbqkbnr", "pppppppp", "........", "........", "........", "........", "PPPPPPPP", "RNBQKBNR",
};

char at(const pieceGrid& board, square s) {
  return board[s.row][s.column];
}
char& at(pieceGrid& board, square s) {
  return board[s.row][s.column];
}

square stepped(square s, step by, int times = 1) {
  return {s.column + by.dc * times, s.row + by.dr * times};
}
bool onBoard(square s) {
  return record::onBoard(s.column, s.row);
}

bool attackedAlong(const pieceGrid& board, square target, const std::array<step, 4>& lines,
                   char lineKind, bool byWhite) {
  for (step line : lines) {
    for (square s = stepped(target, line); onBoard(s); s = stepped(s, line)) {
      const char piece = at(board, s);
      if (piece == EMPTY) continue;
      if (belongsTo(piece, byWhite) && (kindOf(piece) == lineKind || kindOf(piece) == QUEEN)) {
        return true;
      }
      break;
    }
  }
  return false;
}

bool attackedByStep(const pieceGrid& board, square target, const std::array<step, 8>& steps,
                    char attacker) {
  return std::any_of(steps.begin(), steps.end(), [&](step by) {
    const square s = stepped(target, by);
    return onBoard(s) && at(board, s) == attacker;
  });
}

bool attackedByPawn(const pieceGrid& board, square target, bool byWhite) {
  // A pawn attacks forward, so it stands one row behind the square, seen from its side.
  const int pawnRow = target.row - forward(byWhite);
  return std::any_of(PAWN_CAPTURE_SIDES.begin(), PAWN_CAPTURE_SIDES.end(), [&](int side) {
    const square s{target.column + side, pawnRow};
    return onBoard(s) && at(board, s) == pieceOf(PAWN, byWhite);
  });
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

bool kingAttacked(const pieceGrid& board, bool white) {
  const std::optional<square> king = kingSquare(board, white);
  return king && attacked(board, *king, !white);
}

class moveCollector {
 public:
  moveCollector(const position& game, std::vector<chessMove>& moves)
      : game_(game), white_(game.whiteToMove), moves_(moves) {}

  void piecesMoves() {
    for (int row = 0; row < BOARD_SIDE; ++row) {
      for (int column = 0; column < BOARD_SIDE; ++column) {
        const square from{column, row};
        const char piece = at(game_.board, from);
        if (belongsTo(piece, white_)) pieceMoves(from, kindOf(piece));
      }
    }
  }

 private:
  void pieceMoves(square from, char kind) {
    switch (kind) {
      case PAWN:
        pawnMoves(from);
        break;
      case KNIGHT:
        stepMoves(from, KNIGHT_JUMPS);
        break;
      case BISHOP:
        lineMoves(from, DIAGONAL_LINES);
        break;
      case ROOK:
        lineMoves(from, STRAIGHT_LINES);
        break;
      case QUEEN:
        lineMoves(from, DIAGONAL_LINES);
        lineMoves(from, STRAIGHT_LINES);
        break;
      default:
        stepMoves(from, KING_STEPS);
        castlingMoves(from);
        break;
    }
  }

  bool mayLandOn(square s) const { return onBoard(s) && !belongsTo(at(game_.board, s), white_); }

  void stepMoves(square from, const std::array<step, 8>& steps) {
    for (step by : steps) {
      const square to = stepped(from, by);
      if (mayLandOn(to)) moves_.push_back({from, to});
    }
  }

  void lineMoves(square from, const std::array<step, 4>& lines) {
    for (step line : lines) {
      for (square to = stepped(from, line); mayLandOn(to); to = stepped(to, line)) {
        moves_.push_back({from, to});
        if (at(game_.board, to) != EMPTY) break;
      }
    }
  }

  void pawnMoves(square from) {
    const step ahead{0, forward(white_)};
    const square one = stepped(from, ahead);
    if (onBoard(one) && at(game_.board, one) == EMPTY) {
      moves_.push_back({from, one});
      const square two = stepped(from, ahead, 2);
      const bool onStartRow = from.row == homeRow(white_) + forward(white_) * PAWN_START_OFFSET;
      if (onStartRow && at(game_.board, two) == EMPTY) moves_.push_back({from, two});
    }
    for (int side : PAWN_CAPTURE_SIDES) {
      const square to = stepped(from, {side, forward(white_)});
      if (!onBoard(to)) continue;
      if (belongsTo(at(game_.board, to), !white_)) moves_.push_back({from, to});
      if (game_.enPassantTarget == to) moves_.push_back({from, to, false, true});
    }
  }

  void castlingMoves(square from) {
    const int row = homeRow(white_);
    if (from != square{KING_START_COLUMN, row}) return;
    for (const castlingSide& side : CASTLING_SIDES) {
      if (!game_.castling[castlingRight(white_, side)]) continue;
      if (at(game_.board, {side.rookFrom, row}) != pieceOf(ROOK, white_)) continue;
      bool open = true;
      for (int column = 0; column < BOARD_SIDE; ++column) {
        const square s{column, row};
        if (between(side, column) && at(game_.board, s) != EMPTY) open = false;
        if (kingPath(side, column) && attacked(game_.board, s, !white_)) open = false;
      }
      if (open) moves_.push_back({from, {side.kingTo, row}, true});
    }
  }

  const position& game_;
  bool white_;
  std::vector<chessMove>& moves_;
};

void loseCastlingRightsAt(position& game, square s) {
  for (bool white : {true, false}) {
    const int row = homeRow(white);
    for (const castlingSide& side : CASTLING_SIDES) {
      if (s == square{side.rookFrom, row} || s == square{KING_START_COLUMN, row}) {
        game.castling[castlingRight(white, side)] = false;
      }
    }
  }
}

}  // namespace

position startingPosition() {
  position game;
  for (int row = 0; row < BOARD_SIDE; ++row) {
    std::copy(STARTING_ROWS[row].begin(), STARTING_ROWS[row].end(), game.board[row].begin());
  }
  return game;
}

bool attacked(const pieceGrid& board, square target, bool byWhite) {
  return attackedAlong(board, target, STRAIGHT_LINES, ROOK, byWhite) ||
         attackedAlong(board, target, DIAGONAL_LINES, BISHOP, byWhite) ||
         attackedByStep(board, target, KNIGHT_JUMPS, pieceOf(KNIGHT, byWhite)) ||
         attackedByStep(board, target, KING_STEPS, pieceOf(KING, byWhite)) ||
         attackedByPawn(board, target, byWhite);
}

bool inCheck(const position& game) {
  return kingAttacked(game.board, game.whiteToMove);
}

std::vector<chessMove> reachableMoves(const position& game) {
  std::vector<chessMove> moves;
  moveCollector(game, moves).piecesMoves();
  return moves;
}

std::vector<chessMove> legalMoves(const position& game) {
  std::vector<chessMove> moves = reachableMoves(game);
  std::erase_if(moves, [&](const chessMove& move) { return leavesKingAttacked(game, move); });
  return moves;
}

bool hasLegalMove(const position& game) {
  const std::vector<chessMove> moves = reachableMoves(game);
  return std::any_of(moves.begin(), moves.end(),
                     [&](const chessMove& move) { return !leavesKingAttacked(game, move); });
}

position played(const position& game, const chessMove& move) {
  position next = game;
  const bool white = game.whiteToMove;
  char piece = at(next.board, move.from);
  if (kindOf(piece) == PAWN && move.to.row == lastRow(white)) piece = pieceOf(QUEEN, white);
  at(next.board, move.from) = EMPTY;
  at(next.board, move.to) = piece;
  if (move.enPassant) at(next.board, {move.to.column, move.from.row}) = EMPTY;
  if (move.castling) {
    const castlingSide& side = *castlingSideTo(move.to.column);
    at(next.board, {side.rookTo, move.to.row}) = at(next.board, {side.rookFrom, move.to.row});
    at(next.board, {side.rookFrom, move.to.row}) = EMPTY;
  }
  loseCastlingRightsAt(next, move.from);
  loseCastlingRightsAt(next, move.to);
  next.enPassantTarget.reset();
  if (kindOf(piece) == PAWN && std::abs(move.to.row - move.from.row) == 2) {
    next.enPassantTarget = square{move.from.column, (move.from.row + move.to.row) / 2};
  }
  next.whiteToMove = !white;
  return next;
}

bool isLegal(const position& game, const chessMove& move) {
  const std::vector<chessMove> reachable = reachableMoves(game);
  return std::find(reachable.begin(), reachable.end(), move) != reachable.end() &&
         !leavesKingAttacked(game, move);
}

bool leavesKingAttacked(const position& game, const chessMove& move) {
  return kingAttacked(played(game, move).board, game.whiteToMove);
}

}  // namespace record
