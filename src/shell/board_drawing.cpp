#include "shell/board_drawing.h"

#include "shell/colours.h"
#include "shell/game_state.h"

namespace shell {
namespace {

void drawIfVisible(pieces::abstractPiece& piece) {
  if (piece.visible) piece.draw(window);
}

void drawBackRank(const std::vector<pieces::abstractPiece*>& backRank) {
  for (pieces::abstractPiece* piece : backRank) drawIfVisible(*piece);
}

void drawPawns(const pawnMap& pawns) {
  for (const auto& [name, piece] : pawns) drawIfVisible(*piece);
}

}  // namespace

void drawBoard() {
  drawSquares();
  setUpPieces();
}

void drawSquares() {
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLS; ++column) {
      const bool light = row % 2 == column % 2;
      window.fill(SIZE * column, SIZE * row, SIZE, SIZE, light ? WHITE : BLACK);
    }
  }
}

void setUpPieces() {
  drawBackRank(bbackrank);
  drawPawns(bpawns);
  drawBackRank(wbackrank);
  drawPawns(wpawns);
}

}  // namespace shell
