#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

using points = std::vector<targetPoint>;

long linesEqualTo(const boardFixture& game, const std::string& text) {
  const std::vector<std::string> lines = game.traceLines();
  return std::count(lines.begin(), lines.end(), text);
}

// A position as a real game holds it after the other side's last commit.
void settleWithBlackToMove(boardFixture& game) {
  abstractPiece::whiteTurn = 1;
  game.settle();
  game.clearTrace();
}

TEST(CheckResponse, AMoveThatExposesTheKingIsTakenBackExactly) {
  boardFixture game({
      "k . . . r . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . B . . .",  //
      ". . . . K . . .",  //
  });
  game.settle();
  const ruleState before = game.state();
  game.clearTrace();
  game.drag("e2", "d3");
  EXPECT_EQ(game.state(), before);
  EXPECT_EQ(linesEqualTo(game, "pinned white"), 1);
  EXPECT_EQ(abstractPiece::whiteTurn, 0);
}

TEST(CheckResponse, CapturingThePinnerAlongTheLineStandsAndTheOtherSideAnswers) {
  boardFixture game({
      "k . . . r . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . R . . .",  //
      ". . . . K . . .",  //
  });
  game.settle();
  abstractPiece* pinner = game.at("e8");
  game.drag("e2", "e8");
  EXPECT_EQ(game.drawn()[0], "k . . . R . . .");
  EXPECT_FALSE(pinner->visible);
  EXPECT_EQ(abstractPiece::whiteTurn, 1);
  EXPECT_EQ(linesEqualTo(game, "pinned white"), 0);
  EXPECT_EQ(linesEqualTo(game, "Single Check"), 1);
  EXPECT_EQ(game.kingOf(false)->possibleMove, centresOf({"a7", "b7"}));
}

constexpr drawnBoard DISCOVERED_DOUBLE_CHECK{
    "k . . . r . . .",  //
    ". . . . . . . .",  //
    ". . . . n . . .",  // the knight on e6 shields the white king from the rook
    ". . . . . . . .",  //
    ". . . . K . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . R",  //
};

TEST(CheckResponse, InDoubleCheckOnlyTheKingMovesAndNeverBackAlongTheLine) {
  boardFixture game(DISCOVERED_DOUBLE_CHECK);
  settleWithBlackToMove(game);
  game.drag("e6", "c5");
  EXPECT_EQ(linesEqualTo(game, "Double Check"), 1);
  king* whiteKing = game.kingOf(true);
  EXPECT_TRUE(game.at("h1")->possibleMove.empty());
  // e3 lies behind the king on the rook's file: its ray stops at the king, so no count.
  EXPECT_EQ(whiteKing->possibleMove, centresOf({"f4", "d4", "e3", "f3", "d5", "f5"}));

  const ruleState before = game.state();
  game.clearTrace();
  game.drag("e4", "e3");
  EXPECT_EQ(game.state(), before);
  EXPECT_EQ(linesEqualTo(game, "pinned white"), 1);

  game.drag("h1", "h8");  // refused: only the king may answer
  EXPECT_EQ(abstractPiece::whiteTurn, 2);
  game.drag("e4", "f4");
  EXPECT_EQ(abstractPiece::whiteTurn, 3);
}

TEST(CheckResponse, InDoubleCheckWithNoSafeSquareNothingMoves) {
  boardFixture game({
      "k . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "P P . . . . . .",  //
      "K . . . n . . r",  //
  });
  settleWithBlackToMove(game);
  game.drag("e1", "c2");
  ASSERT_EQ(linesEqualTo(game, "Double Check"), 1);
  for (const char* from : {"a1", "a2", "b2"}) EXPECT_TRUE(game.at(from)->possibleMove.empty());
  game.drag("a2", "a3");
  game.drag("a1", "b1");
  EXPECT_EQ(abstractPiece::whiteTurn, 2);
}

TEST(CheckResponse, AgainstAKnightOnlyItsCaptureOrAKingMoveRemains) {
  boardFixture game({
      ". . . . . . . k",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . n . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . B . . . . .",  //
      "R . . . K . . .",  //
  });
  settleWithBlackToMove(game);
  game.drag("e5", "d3");
  EXPECT_EQ(linesEqualTo(game, "Run"), 1);
  EXPECT_EQ(linesEqualTo(game, "3 5"), 1);
  EXPECT_EQ(game.at("c2")->possibleMove, centresOf({"d3"}));
  EXPECT_TRUE(game.at("a1")->possibleMove.empty());
  EXPECT_EQ(game.kingOf(true)->possibleMove, centresOf({"f1", "d1", "e2", "d2"}));
}

constexpr drawnBoard ROOK_CHECK_ALONG_THE_ROW{
    "k . . . . . . r",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . N . .",  //
    ". . . . . . Q .",  //
    ". K . . . . . .",  //
};

TEST(CheckResponse, AgainstALinePieceDefendersCaptureOrBlockAndTheKingLeavesTheLine) {
  boardFixture game(ROOK_CHECK_ALONG_THE_ROW);
  settleWithBlackToMove(game);
  game.drag("h8", "h1");
  EXPECT_EQ(game.at("g2")->possibleMove, centresOf({"h1", "f1", "g1"}));  // capture and blocks
  EXPECT_EQ(game.at("f3")->possibleMove, centresOf({"g1", "e1"}));
  EXPECT_EQ(game.kingOf(true)->possibleMove, centresOf({"b2", "a2", "c2"}));  // a1 is behind it

  boardFixture alone({
      "k . . . . . . r",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". K . . . . . .",  //
  });
  settleWithBlackToMove(alone);
  alone.drag("h8", "h1");
  EXPECT_EQ(alone.kingOf(true)->possibleMove, centresOf({"b2", "a2", "c2"}));
}

TEST(CheckResponse, APawnCheckHasNoSquaresBetween) {
  boardFixture game({
      ". . . . . . . k",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . p . . . .",  //
      "R . . . . . . .",  //
      ". N . . K . . .",  //
      ". . . . . . . .",  //
  });
  settleWithBlackToMove(game);
  game.drag("d4", "d3");
  EXPECT_EQ(game.at("a3")->possibleMove, centresOf({"d3"}));
  EXPECT_EQ(game.at("b2")->possibleMove, centresOf({"d3"}));
  const points kingMoves = game.kingOf(true)->possibleMove;
  EXPECT_EQ(std::count(kingMoves.begin(), kingMoves.end(), centreOf("f1")), 0);  // behind
  EXPECT_EQ(std::count(kingMoves.begin(), kingMoves.end(), centreOf("d3")), 1);  // capture
}

TEST(CheckResponse, TheTraceNamesWhereTheCheckerStands) {
  boardFixture bishopCheck({
      "k . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . b",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "P P . . . . . .",  //
      ". . . K . . . .",  //
  });
  settleWithBlackToMove(bishopCheck);
  bishopCheck.drag("h5", "g4");
  EXPECT_EQ(linesEqualTo(bishopCheck, "top right"), 2);

  boardFixture rookCheck({
      "k . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . K . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "P . . . . . . .",  //
      ". . . . . . . r",  //
  });
  settleWithBlackToMove(rookCheck);
  rookCheck.drag("h1", "e1");
  EXPECT_EQ(linesEqualTo(rookCheck, "bot"), 1);
  EXPECT_EQ(linesEqualTo(rookCheck, "Attacking Moves [(4, 6), (4, 5), (4, 4)]"), 1);
}

TEST(CheckResponse, APinnedDefenderMayNotBlock) {
  boardFixture game({
      "k . . . . . . r",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "b . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . N . . . .",  //
      ". . . . K . . .",  //
  });
  settleWithBlackToMove(game);
  game.drag("h8", "e8");
  ASSERT_EQ(game.at("d2")->possibleMove, centresOf({"e4"}));
  game.drag("d2", "e4");
  EXPECT_EQ(linesEqualTo(game, "pinned white"), 1);
  EXPECT_EQ(game.at("d2")->isKind(pieceKind::knight), true);
  EXPECT_EQ(abstractPiece::whiteTurn, 2);
}

}  // namespace
}  // namespace pieces::testing
