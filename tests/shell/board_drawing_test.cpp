#include "shell/board_drawing.h"

#include <gtest/gtest.h>

#include "shell/colours.h"
#include "shell/game_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

constexpr std::uint8_t TRANSPARENT = 0;
constexpr std::uint8_t OPAQUE = 255;
constexpr std::size_t ROOK_IMAGE = 5;

bool operator==(platform::colour a, platform::colour b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

platform::colour centreOf(int column, int row) {
  return window.pixel(SIZE * column + SIZE / 2, SIZE * row + SIZE / 2);
}

TEST(BoardDrawing, SquaresAreWhiteWhereRowAndColumnAgreeInParity) {
  shellGame game(TRANSPARENT);
  drawBoard();
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLS; ++column) {
      const bool white = (row + column) % 2 == 0;
      EXPECT_TRUE(centreOf(column, row) == (white ? WHITE : BLACK)) << column << "," << row;
    }
  }
  EXPECT_TRUE(window.pixel(74, 599) == BLACK);  // bottom-left square (0, 7)
  EXPECT_TRUE(window.pixel(599, 599) == WHITE);
}

// Folder positions of the images: bishop, king, knight, pawn, queen, rook.
std::size_t imagePositionOf(pieces::pieceKind kind) {
  switch (kind) {
    case pieces::pieceKind::bishop:
      return 0;
    case pieces::pieceKind::king:
      return 1;
    case pieces::pieceKind::knight:
      return 2;
    case pieces::pieceKind::pawn:
      return PAWN_IMAGE;
    case pieces::pieceKind::queen:
      return 4;
    case pieces::pieceKind::rook:
      return ROOK_IMAGE;
  }
  return 0;
}

TEST(BoardDrawing, EveryPieceIsDrawnOnItsSquareWithItsOwnPicture) {
  shellGame game(OPAQUE);
  drawBoard();
  for (const pieces::abstractPiece* piece : pieces::abstractPiece::amountOfPieces) {
    const platform::colour expected = kindColour(piece->isWhite, imagePositionOf(piece->kind()));
    EXPECT_TRUE(centreOf(piece->index_x, piece->index_y) == expected) << piece->text();
  }
}

TEST(BoardDrawing, LaterListsCoverEarlierOnesAndHiddenPiecesAreNotDrawn) {
  shellGame game(OPAQUE);
  brook1->y = SIZE * 6;     // dragged over the white a2 pawn: drawn beneath it
  wpawns[1].second->y = 0;  // dragged over the black b8 knight: drawn above it
  bqueen->visible = false;
  drawBoard();
  EXPECT_TRUE(centreOf(0, 6) == kindColour(true, PAWN_IMAGE));
  EXPECT_TRUE(centreOf(1, 0) == kindColour(true, PAWN_IMAGE));
  EXPECT_TRUE(centreOf(3, 0) == BLACK);
}

}  // namespace
}  // namespace shell::testing
