#include <gtest/gtest.h>

#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

constexpr platform::colour RED{255, 0, 0};
constexpr platform::colour BLACK{0, 0, 0};

TEST(PieceModel, ConstructionPlacesAndRegistersThePiece) {
  boardFixture game(STARTING_POSITION);
  queen extra(platform::image{}, 525, 450, SIZE, true);
  EXPECT_EQ(extra.square(), (squareIndex{7, 6}));
  EXPECT_EQ(extra.hitbox, (hitRect{525, 450, 600, 525}));
  EXPECT_TRUE(extra.visible);
  EXPECT_FALSE(extra.lastLocation.has_value());
  EXPECT_TRUE(extra.possibleMove.empty());
  EXPECT_EQ(extra.tempString, "");
  ASSERT_EQ(abstractPiece::amountOfPieces.size(), 33u);
  EXPECT_EQ(abstractPiece::amountOfPieces.back(), &extra);

  king fresh(platform::image{}, 0, 0, SIZE, false);
  EXPECT_TRUE(fresh.firstMove);
  EXPECT_FALSE(fresh.inCheck);
  EXPECT_TRUE(pawn(platform::image{}, 0, 75, SIZE, false).firstMove);
}

TEST(PieceModel, RegistryFollowsCreationOrderBlackFirst) {
  boardFixture game;
  const auto& registry = abstractPiece::amountOfPieces;
  ASSERT_EQ(registry.size(), 32u);
  EXPECT_EQ(registry.front()->text(), "black rook");
  EXPECT_EQ(registry.front()->square(), (squareIndex{0, 0}));
  EXPECT_EQ(registry[7]->text(), "black king");
  EXPECT_EQ(registry[23]->text(), "white king");
  EXPECT_EQ(registry.back()->square(), (squareIndex{7, 6}));
}

TEST(PieceModel, DrawScalesToSizeAndDropsTheFractionOfThePosition) {
  const platform::image picture = platform::image::blank(100, 120, RED);
  rook first(picture, 62.5, 0, SIZE, true);
  rook second(picture, -17.5, 300, SIZE, true);
  platform::canvas window = platform::canvas::offscreen(WINDOW_EDGE, WINDOW_EDGE);
  for (int pass = 0; pass < 2; ++pass) {
    window.fill(0, 0, WINDOW_EDGE, WINDOW_EDGE, BLACK);
    first.draw(window);
    second.draw(window);
    EXPECT_EQ(first.texture.width(), SIZE);
    EXPECT_EQ(first.texture.height(), SIZE);
    EXPECT_EQ(window.pixel(62, 0).red, 255);
    EXPECT_EQ(window.pixel(61, 0).red, 0);
    EXPECT_EQ(window.pixel(136, 74).red, 255);
    EXPECT_EQ(window.pixel(137, 74).red, 0);
    EXPECT_EQ(window.pixel(57, 374).red, 255);  // -17 + 74
    EXPECT_EQ(window.pixel(58, 374).red, 0);
  }
  EXPECT_EQ(picture.width(), 100);  // the image handed in is left as it was
  EXPECT_EQ(second.texture.height(), SIZE);
}

}  // namespace
}  // namespace pieces::testing
