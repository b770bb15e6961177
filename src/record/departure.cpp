#include "departure.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "castling.h"
#include "move_notation.h"

namespace record {
namespace {

constexpr const char* KIND_WORDS = "KQRBNP";
constexpr std::array<const char*, 6> KIND_NAMES{"king",   "queen",  "rook",
                                                "bishop", "knight", "pawn"};

std::string kindName(char kind) {
  return KIND_NAMES[std::string_view(KIND_WORDS).find(kind)];
}

char pieceAt(const position& game, square s) {
  return game.board[s.row][s.column];
}

std::string castlingReason(const position& game, const chessMove& move) {
  const bool white = game.whiteToMove;
  const castlingSide& side = *castlingSideTo(move.to.column);
  const int row = move.from.row;
  if (!game.castling[castlingRight(white, side)])
    return "castles with a king or rook that has moved";
  bool blocked = false;
  bool crossesAttack = false;
  for (int column = 0; column < BOARD_SIDE; ++column) {
    if (between(side, column) && pieceAt(game, {column, row}) != EMPTY) blocked = true;
    const bool crossed =
        kingPath(side, column) && column != KING_START_COLUMN && column != side.kingTo;
    if (crossed && attacked(game.board, {column, row}, !white)) crossesAttack = true;
  }
  if (blocked) return "castles across an occupied square";
  if (inCheck(game)) return "castles out of check";
  if (crossesAttack) return "castles through an attacked square";
  return "castles into check";
}

std::string kingSafetyReason(const position& game, const chessMove& move) {
  if (kindOf(pieceAt(game, move.from)) == KING) return "moves its king onto an attacked square";
  if (inCheck(game)) return "leaves its king in check";
  return "exposes its king to check";
}

}  // namespace

std::string departureReason(const position& game, const chessMove& move) {
  if (move.castling) return castlingReason(game, move);
  const char kind = kindOf(pieceAt(game, move.from));
  const std::vector<chessMove> reachable = reachableMoves(game);
  if (std::find(reachable.begin(), reachable.end(), move) == reachable.end()) {
    return "is no move a " + kindName(kind) + " can make from there";
  }
  if (leavesKingAttacked(game, move)) return kingSafetyReason(game, move);
  return "reaches the last row without promoting";
}

std::string departureComment(const position& game, const chessMove& move) {
  return longAlgebraic(game, move) + " " + departureReason(game, move) +
         ", which standard chess does not allow; the record ends here";
}

}  // namespace record
