#include <gtest/gtest.h>

#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

using points = std::vector<targetPoint>;

points freshList(abstractPiece* piece, const boardGrid& board) {
  piece->possibleMove.clear();
  piece->createValidMoves(board);
  return piece->possibleMove;
}

struct startingList {
  const char* square;
  points expected;
};

TEST(MoveGeneration, StartingPositionLists) {
  const std::vector<startingList> cases{
      {"a1", centresOf({"b1", "a2"})},
      {"c1", centresOf({"d2", "b2"})},
      {"d1", centresOf({"e2", "c2", "e1", "c1", "d2"})},
      {"e2", whitePawnTargetsOf({"e4", "e3"})},
      {"e7", centresOf({"e5", "e6"})},
      {"b1", centresOf({"c3", "a3", "d2"})},
      {"e1", {}},
      {"e8", {}},
  };
  boardFixture game;
  for (const startingList& c : cases) {
    EXPECT_EQ(freshList(game.at(c.square), game.chessBoard), c.expected) << c.square;
  }
  EXPECT_TRUE(abstractPiece::attackingKingWhite.empty());
  EXPECT_TRUE(abstractPiece::attackingKingBlack.empty());
}

constexpr drawnBoard LONE_ROOK{
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . R . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
};

TEST(MoveGeneration, RookOnEmptyBoardWalksRightLeftDownUpOutward) {
  boardFixture game(LONE_ROOK);
  EXPECT_EQ(freshList(game.at("d4"), game.chessBoard),
            centresOf({"e4", "f4", "g4", "h4", "c4", "b4", "a4", "d3", "d2", "d1", "d5", "d6", "d7",
                       "d8"}));
}

TEST(MoveGeneration, QueenListsEveryDiagonalBeforeAnyStraightLine) {
  boardFixture game({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . q . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
  });
  const points list = freshList(game.at("d4"), game.chessBoard);
  ASSERT_EQ(list.size(), 27u);
  const points diagonals =
      centresOf({"e5", "f6", "g7", "h8", "c5", "b6", "a7", "e3", "f2", "g1", "c3", "b2", "a1"});
  EXPECT_EQ(points(list.begin(), list.begin() + 13), diagonals);
  EXPECT_EQ(list[13], centreOf("e4"));
}

TEST(MoveGeneration, BishopInCornerListsOnlyItsOneDiagonal) {
  boardFixture game({
      "b . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
  });
  EXPECT_EQ(freshList(game.at("a8"), game.chessBoard),
            centresOf({"b7", "c6", "d5", "e4", "f3", "g2", "h1"}));
}

TEST(MoveGeneration, RayEndsOnItsFirstPieceOfEitherColour) {
  boardFixture game({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . R N . . k",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . P . . . .",  //
      ". . . . . . . .",  //
  });
  // Own knight and own pawn are exit squares; the king behind the knight is not reached.
  EXPECT_EQ(freshList(game.at("d6"), game.chessBoard),
            centresOf({"e6", "c6", "b6", "a6", "d5", "d4", "d3", "d2", "d7", "d8"}));
  EXPECT_TRUE(abstractPiece::attackingKingBlack.empty());
}

TEST(MoveGeneration, LinePieceReachingEnemyKingRegistersOnce) {
  boardFixture game({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . R . . . k",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . K . .",  //
  });
  const points list = freshList(game.at("d6"), game.chessBoard);
  EXPECT_EQ(points(list.begin(), list.begin() + 4), centresOf({"e6", "f6", "g6", "h6"}));
  EXPECT_EQ(abstractPiece::attackingKingBlack, std::vector<abstractPiece*>{game.at("d6")});
  EXPECT_TRUE(abstractPiece::attackingKingWhite.empty());
}

struct pawnCase {
  const char* what;
  drawnBoard board;
  const char* square;
  bool firstMove;
  points expected;
};

TEST(MoveGeneration, PawnStepsTwoOneLeftRightWhenTheirSquaresAllow) {
  const drawnBoard empty8{
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
  };
  auto with = [&](std::initializer_list<std::pair<int, std::string_view>> rows) {
    drawnBoard b = empty8;
    for (auto [row, text] : rows) b[row] = text;
    return b;
  };
  const std::vector<pawnCase> cases{
      {"white blocked ahead",
       with({{5, ". . . . n . . ."}, {6, ". . . . P . . ."}}),
       "e2",
       true,
       {}},
      {"black blocked ahead",
       with({{1, ". . . . p . . ."}, {2, ". . . . N . . ."}}),
       "e7",
       true,
       {}},
      {"white two ahead occupied", with({{4, ". . . . n . . ."}, {6, ". . . . P . . ."}}), "e2",
       true, whitePawnTargetsOf({"e3"})},
      {"black two ahead occupied", with({{1, ". . . . p . . ."}, {3, ". . . . N . . ."}}), "e7",
       true, centresOf({"e6"})},
      {"both diagonals, own colour too", with({{5, ". . . N . k . ."}, {6, ". . . . P . . ."}}),
       "e2", true, whitePawnTargetsOf({"e4", "e3", "d3", "f3"})},
      {"white on row 0", with({{0, ". . . . P . . ."}, {1, ". . . n . n . ."}}), "e8", true, {}},
      {"black on row 7", with({{6, ". . . N . N . ."}, {7, ". . . . p . . ."}}), "e1", true, {}},
      {"white on row 1, not moved", with({{1, ". . . . P . . ."}}), "e7", true,
       whitePawnTargetsOf({"e8"})},
      {"black on row 6, not moved", with({{6, ". . . . p . . ."}}), "e2", true, centresOf({"e1"})},
      {"column 0 has no left", with({{5, ". n . . . . . ."}, {6, "P . . . . . . ."}}), "a2", true,
       whitePawnTargetsOf({"a4", "a3", "b3"})},
      {"column 7 has no right", with({{2, ". . . . . . N ."}, {1, ". . . . . . . p"}}), "h7", true,
       centresOf({"h5", "h6", "g6"})},
      {"moved pawn steps one", with({{4, ". . . . P . . ."}}), "e4", false,
       whitePawnTargetsOf({"e5"})},
  };
  for (const pawnCase& c : cases) {
    boardFixture game(c.board);
    auto* piece = static_cast<pawn*>(game.at(c.square));
    ASSERT_NE(piece, nullptr) << c.what;
    piece->firstMove = c.firstMove;
    EXPECT_EQ(freshList(piece, game.chessBoard), c.expected) << c.what;
  }
}

TEST(MoveGeneration, PawnRegistersOnceWhenItsDiagonalHoldsTheEnemyKing) {
  boardFixture game({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . K . k . .",  //
      ". . . . P . . .",  //
      ". . . . . . . .",  //
  });
  freshList(game.at("e2"), game.chessBoard);
  EXPECT_EQ(abstractPiece::attackingKingBlack, std::vector<abstractPiece*>{game.at("e2")});
  EXPECT_TRUE(abstractPiece::attackingKingWhite.empty());
}

TEST(MoveGeneration, KnightJumpsInOrderAndRegistersOnlyOnTheEnemyKing) {
  boardFixture corner({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "N . . . . . . .",  //
  });
  EXPECT_EQ(freshList(corner.at("a1"), corner.chessBoard), centresOf({"b3", "c2"}));

  boardFixture middle({
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . k . .",  //
      ". . . . . . . .",  //
      ". . . . N . . .",  //
      ". . . . . . . .",  //
      ". . . K . . . .",  //
      ". . . . . . . .",  //
  });
  EXPECT_EQ(freshList(middle.at("e4"), middle.chessBoard),
            centresOf({"f6", "d6", "c5", "g5", "f2", "d2", "c3", "g3"}));
  EXPECT_EQ(abstractPiece::attackingKingBlack, std::vector<abstractPiece*>{middle.at("e4")});
  EXPECT_TRUE(abstractPiece::attackingKingWhite.empty());
}

}  // namespace
}  // namespace pieces::testing
