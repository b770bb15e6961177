#include "shell/position_drawing.h"

#include "shell/board_drawing.h"
#include "shell/game_state.h"
#include "shell/piece_images.h"

namespace shell {
namespace {

std::size_t imageOf(char kind) {
  switch (kind) {
    case standard::BISHOP:
      return BISHOP_IMAGE;
    case standard::KING:
      return KING_IMAGE;
    case standard::KNIGHT:
      return KNIGHT_IMAGE;
    case standard::QUEEN:
      return QUEEN_IMAGE;
    case standard::ROOK:
      return ROOK_IMAGE;
    default:
      return PAWN_IMAGE;
  }
}

}  // namespace

void drawPosition(const standard::position& shown) {
  drawSquares();
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLS; ++column) {
      const char piece = shown.board[row][column];
      if (piece == standard::EMPTY) continue;
      const std::vector<platform::image>& images =
          standard::isWhitePiece(piece) ? whitePieces : blackPieces;
      window.blit(images[imageOf(standard::kindOf(piece))].scaled(SIZE, SIZE), SIZE * column,
                  SIZE * row);
    }
  }
}

}  // namespace shell
