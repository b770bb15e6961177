#include "shell/starting_position.h"

#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using pieces::abstractPiece;
using pieces::pieceKind;

struct placement {
  pieceKind kind;
  int column;
  std::size_t imagePosition;
};

// Creation order of one side's back rank, with each kind's position in the sorted folder.
const std::vector<placement> BACK_RANK_ORDER{
    {pieceKind::rook, 0, 5},   {pieceKind::rook, 7, 5},   {pieceKind::queen, 3, 4},
    {pieceKind::knight, 1, 2}, {pieceKind::knight, 6, 2}, {pieceKind::bishop, 2, 0},
    {pieceKind::bishop, 5, 0}, {pieceKind::king, 4, 1},
};

struct expectedPiece {
  pieceKind kind;
  bool white;
  int column;
  int row;
  std::size_t imagePosition;
};

std::vector<expectedPiece> creationOrder() {
  std::vector<expectedPiece> order;
  for (const bool white : {false, true}) {
    const int backRow = white ? 7 : 0;
    const int pawnRow = white ? 6 : 1;
    for (const placement& p : BACK_RANK_ORDER) {
      order.push_back({p.kind, white, p.column, backRow, p.imagePosition});
    }
    for (int k = 0; k < COLS; ++k)
      order.push_back({pieceKind::pawn, white, k, pawnRow, PAWN_IMAGE});
  }
  return order;
}

TEST(StartingPosition, TheRegistryHoldsThe32PiecesInCreationOrder) {
  shellGame game;
  const std::vector<expectedPiece> expected = creationOrder();
  ASSERT_EQ(abstractPiece::amountOfPieces.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const abstractPiece& piece = *abstractPiece::amountOfPieces[i];
    const expectedPiece& e = expected[i];
    SCOPED_TRACE("registry position " + std::to_string(i + 1));
    EXPECT_EQ(piece.kind(), e.kind);
    EXPECT_EQ(piece.isWhite, e.white);
    EXPECT_EQ(piece.square(), (pieces::squareIndex{e.column, e.row}));
    EXPECT_EQ(piece.x, SIZE * e.column);
    EXPECT_EQ(piece.y, SIZE * e.row);
    EXPECT_EQ(piece.size, SIZE);
    EXPECT_EQ(chessBoard[e.row][e.column], piece.code());
    const auto& images = e.white ? whitePieces : blackPieces;
    EXPECT_EQ(piece.texture.surface(), images[e.imagePosition].surface());
  }
  EXPECT_EQ(abstractPiece::amountOfPieces[7], bking.get());
  EXPECT_EQ(abstractPiece::amountOfPieces[23], wking.get());
}

TEST(StartingPosition, TheMiddleRowsAreEmpty) {
  shellGame game;
  for (int row = 2; row <= 5; ++row) {
    for (int column = 0; column < COLS; ++column) EXPECT_EQ(chessBoard[row][column], "");
  }
}

TEST(StartingPosition, DrawingListsHoldEachSideInCreationOrder) {
  shellGame game;
  const auto& registry = abstractPiece::amountOfPieces;
  const std::vector<abstractPiece*> blackBack(registry.begin(), registry.begin() + 8);
  const std::vector<abstractPiece*> whiteBack(registry.begin() + 16, registry.begin() + 24);
  EXPECT_EQ(bbackrank, blackBack);
  EXPECT_EQ(wbackrank, whiteBack);
  ASSERT_EQ(bpawns.size(), 8u);
  ASSERT_EQ(wpawns.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(bpawns[k].first, "pawn " + std::to_string(k));
    EXPECT_EQ(wpawns[k].first, "pawn " + std::to_string(k));
    EXPECT_EQ(bpawns[k].second.get(), registry[8 + k]);
    EXPECT_EQ(wpawns[k].second.get(), registry[24 + k]);
  }
}

}  // namespace
}  // namespace shell::testing
