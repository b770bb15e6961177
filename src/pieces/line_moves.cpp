#include <array>
#include <span>

#include "pieces/move_generation.h"
#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"

namespace pieces {
namespace {

constexpr std::array<step, 4> ROOK_DIRECTIONS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<step, 4> BISHOP_DIRECTIONS{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

// Lists the empty squares of one ray outward, then its first occupied square.
void walkRay(abstractPiece& piece, const boardGrid& chessBoard, step direction) {
  for (int k = 1;; ++k) {
    const squareIndex reached{piece.index_x + k * direction.dc, piece.index_y + k * direction.dr};
    if (!onBoard(reached)) return;
    piece.possibleMove.push_back(stepTarget(piece.x, piece.y, k * direction.dc, k * direction.dr));
    const cell& content = cellAt(chessBoard, reached);
    if (!isEmpty(content)) {
      registerIfEnemyKing(piece, content);
      return;
    }
  }
}

void walkRays(abstractPiece& piece, const boardGrid& chessBoard, std::span<const step> directions) {
  for (step direction : directions) walkRay(piece, chessBoard, direction);
}

}  // namespace

void registerIfEnemyKing(abstractPiece& piece, const cell& reached) {
  if (piece.isWhite && reached == BLACK_KING_CODE)
    abstractPiece::attackingKingBlack.push_back(&piece);
  if (!piece.isWhite && reached == WHITE_KING_CODE)
    abstractPiece::attackingKingWhite.push_back(&piece);
}

void rook::createValidMoves(const boardGrid& chessBoard) {
  walkRays(*this, chessBoard, ROOK_DIRECTIONS);
}

void bishop::createValidMoves(const boardGrid& chessBoard) {
  walkRays(*this, chessBoard, BISHOP_DIRECTIONS);
}

void queen::createValidMoves(const boardGrid& chessBoard) {
  walkRays(*this, chessBoard, BISHOP_DIRECTIONS);
  walkRays(*this, chessBoard, ROOK_DIRECTIONS);
}

}  // namespace pieces
