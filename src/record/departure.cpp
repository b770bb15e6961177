#include "record/departure.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "standard/attacks.h"
#include "standard/castling.h"
#include "standard/legal_moves.h"
#include "standard/notation.h"

namespace record {
namespace {

using standard::castlingConditions;
using standard::chessMove;
using standard::position;

constexpr const char* KIND_LETTERS = "KQRBNP";
constexpr std::array<const char*, 6> KIND_NAMES{"king",   "queen",  "rook",
                                                "bishop", "knight", "pawn"};

std::string kindName(char kind) {
  return KIND_NAMES[std::string_view(KIND_LETTERS).find(kind)];
}

char kindAt(const position& game, standard::square s) {
  return standard::kindOf(standard::at(game.board, s));
}

std::string castlingReason(const position& game, const chessMove& move) {
  const castlingConditions conditions =
      standard::castlingConditionsOf(game, *standard::castlingSideTo(move.to.column));
  if (!conditions.rightKept) return "castles with a king or rook that has moved";
  if (conditions.anyOccupied()) return "castles across an occupied square";
  if (conditions.fromCheck) return "castles out of check";
  if (conditions.crossesAttack) return "castles through an attacked square";
  return "castles into check";
}

std::string kingSafetyReason(const position& game, const chessMove& move) {
  if (kindAt(game, move.from) == standard::KING) return "moves its king onto an attacked square";
  if (standard::inCheck(game)) return "leaves its king in check";
  return "exposes its king to check";
}

// The game's pawn stays a pawn on its last row: its step is judged as the promotion it lacks.
chessMove asPromotion(const position& game, chessMove move) {
  const bool pawnOnLastRow = kindAt(game, move.from) == standard::PAWN &&
                             move.to.row == standard::lastRow(game.whiteToMove);
  if (pawnOnLastRow && move.promotion == standard::EMPTY) move.promotion = standard::QUEEN;
  return move;
}

}  // namespace

std::string departureReason(const position& game, const chessMove& move) {
  if (move.castling) return castlingReason(game, move);
  const chessMove judged = asPromotion(game, move);
  const std::vector<chessMove> reachable = standard::reachableMoves(game);
  if (std::find(reachable.begin(), reachable.end(), judged) == reachable.end()) {
    return "is no move a " + kindName(kindAt(game, move.from)) + " can make from there";
  }
  if (standard::leavesKingAttacked(game, judged)) return kingSafetyReason(game, move);
  return "reaches the last row without promoting";
}

std::string departureComment(const position& game, const chessMove& move) {
  return standard::longAlgebraic(game, move) + " " + departureReason(game, move) +
         ", which standard chess does not allow; the record ends here";
}

}  // namespace record
