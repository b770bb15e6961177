#include "standard/notation.h"

#include "standard/attacks.h"
#include "standard/castling.h"
#include "standard/legal_moves.h"

namespace standard {
namespace {

constexpr const char* KING_SIDE_CASTLING = "O-O";
constexpr const char* QUEEN_SIDE_CASTLING = "O-O-O";
constexpr char CAPTURE = 'x';
constexpr char CHECK = '+';
constexpr char MATE = '#';
constexpr char QUIET = '-';
constexpr char PROMOTION = '=';

bool captures(const position& game, const chessMove& move) {
  return move.enPassant || at(game.board, move.to) != EMPTY;
}

// File if it alone tells the move from its twins, else rank, else both.
std::string origin(const position& game, const chessMove& move) {
  bool twin = false;
  bool sameFile = false;
  bool sameRank = false;
  for (const chessMove& other : reachableMoves(game)) {
    if (other.to != move.to || other.from == move.from) continue;
    if (at(game.board, other.from) != at(game.board, move.from)) continue;
    // A pinned twin could not go there, so it needs no telling apart.
    if (leavesKingAttacked(game, other)) continue;
    twin = true;
    sameFile = sameFile || other.from.column == move.from.column;
    sameRank = sameRank || other.from.row == move.from.row;
  }
  if (!twin) return "";
  const std::string name = squareName(move.from);
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  return name;
}

std::string body(const position& game, const chessMove& move) {
  if (move.castling) {
    return move.to.column == KING_SIDE.kingTo ? KING_SIDE_CASTLING : QUEEN_SIDE_CASTLING;
  }
  const char kind = kindOf(at(game.board, move.from));
  std::string text;
  if (kind == PAWN) {
    if (captures(game, move)) text = {fileLetter(move.from.column), CAPTURE};
  } else {
    text = kind + origin(game, move);
    if (captures(game, move)) text += CAPTURE;
  }
  text += squareName(move.to);
  if (move.promotion != EMPTY) text += {PROMOTION, move.promotion};
  return text;
}

}  // namespace

std::string standardAlgebraic(const position& game, const chessMove& move) {
  std::string text = body(game, move);
  const position next = played(game, move);
  if (inCheck(next)) text += hasLegalMove(next) ? CHECK : MATE;
  return text;
}

std::string longAlgebraic(const position& game, const chessMove& move) {
  return squareName(move.from) + (captures(game, move) ? CAPTURE : QUIET) + squareName(move.to);
}

}  // namespace standard
