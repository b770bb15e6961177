#include "standard/legal_moves.h"

#include <algorithm>

#include "standard/attacks.h"
#include "standard/castling.h"
#include "standard/steps.h"

namespace standard {
namespace {

constexpr int PAWN_START_OFFSET = 1;  // rows between a side's home row and its pawns' row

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

  // On its last row a pawn must become another piece, each a move of its own.
  void pawnStep(square from, square to, bool enPassant = false) {
    if (to.row != lastRow(white_)) {
      moves_.push_back({from, to, false, enPassant});
      return;
    }
    for (char kind : PROMOTION_KINDS) moves_.push_back({from, to, false, false, kind});
  }

  void pawnMoves(square from) {
    const step ahead{0, forward(white_)};
    const square one = stepped(from, ahead);
    if (onBoard(one) && at(game_.board, one) == EMPTY) {
      pawnStep(from, one);
      const square two = stepped(from, ahead, 2);
      const bool onStartRow = from.row == homeRow(white_) + forward(white_) * PAWN_START_OFFSET;
      if (onStartRow && at(game_.board, two) == EMPTY) pawnStep(from, two);
    }
    for (int side : PAWN_CAPTURE_SIDES) {
      const square to = stepped(from, {side, forward(white_)});
      if (!onBoard(to)) continue;
      if (belongsTo(at(game_.board, to), !white_)) pawnStep(from, to);
      if (game_.enPassantTarget == to) pawnStep(from, to, true);
    }
  }

  void castlingMoves(square from) {
    if (from != square{KING_START_COLUMN, homeRow(white_)}) return;
    for (const castlingSide& side : CASTLING_SIDES) {
      if (!game_.castling[castlingRight(white_, side)]) continue;
      if (castlingConditionsOf(game_, side).met()) {
        moves_.push_back({from, {side.kingTo, from.row}, true});
      }
    }
  }

  const position& game_;
  bool white_;
  std::vector<chessMove>& moves_;
};

}  // namespace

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

bool isLegal(const position& game, const chessMove& move) {
  const std::vector<chessMove> reachable = reachableMoves(game);
  return std::find(reachable.begin(), reachable.end(), move) != reachable.end() &&
         !leavesKingAttacked(game, move);
}

bool leavesKingAttacked(const position& game, const chessMove& move) {
  const position next = played(game, move);
  const std::optional<square> king = kingSquare(next.board, game.whiteToMove);
  return king && attacked(next.board, *king, !game.whiteToMove);
}

}  // namespace standard
