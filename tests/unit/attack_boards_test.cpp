#include <gtest/gtest.h>

#include "pieces/square_math.h"
#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

int whiteCount(std::string_view name) {
  const squareIndex s = squareNamed(name);
  return abstractPiece::whiteAttackBoard[s.row][s.column];
}

int blackCount(std::string_view name) {
  const squareIndex s = squareNamed(name);
  return abstractPiece::blackAttackBoard[s.row][s.column];
}

TEST(AttackBoards, CountEveryAttackOfEachColour) {
  boardFixture game({
      "k . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . N . .",  //
      "P . . . P . . .",  //
      ". . . R K . . R",  //
  });
  game.settle();
  struct count {
    const char* square;
    int white;
  };
  const std::vector<count> cases{
      {"b3", 1},  // the a2 pawn attacks only column 1
      {"d3", 2},  // e2 pawn diagonal on an empty square, and the d1 rook's ray
      {"f3", 1},  // e2 pawn diagonal holding its own knight: defended
      {"e3", 0},  // straight ahead of a pawn never counts
      {"e2", 1},  // the king next to its own pawn counts it
      {"g1", 2},  // the h1 rook and the f3 knight
      {"d1", 1},  // the king defends its rook
      {"d8", 1},  // the rook's ray runs up to the edge
  };
  for (const count& c : cases) EXPECT_EQ(whiteCount(c.square), c.white) << c.square;
  EXPECT_EQ(blackCount("b8"), 1);
  EXPECT_EQ(blackCount("a7"), 1);
  EXPECT_EQ(blackCount("b7"), 1);
  EXPECT_EQ(blackCount("a8"), 0);
}

TEST(AttackBoards, KingRefusesSquaresTheOpponentAttacks) {
  boardFixture game({
      ". . . . k . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . r . .",  //
      "r . . . K . . .",  //
  });
  game.settle();  // the kings were regenerated against the boards of before: all zeros
  abstractPiece* whiteKing = game.kingOf(true);
  EXPECT_EQ(whiteKing->possibleMove.size(), 5u);
  whiteKing->possibleMove.clear();
  whiteKing->createValidMoves(game.chessBoard);  // now against the fresh counts
  // The a1 rook sweeps d1 and the f2 rook sweeps e2, d2 and f1; f2 itself is undefended.
  EXPECT_EQ(whiteKing->possibleMove, std::vector<targetPoint>{centreOf("f2")});
}

TEST(AttackBoards, KingSafetyTraceOrderForEachSideToMove) {
  boardFixture game({
      ". . . . k . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      "r . . . K . . .",  //
  });
  game.settle();
  EXPECT_EQ(game.traceLines(),
            (std::vector<std::string>{"this piece is white: False", "this piece is in check: False",
                                      "ran", "this 7 4 is 1", "this piece is white: True",
                                      "this piece is in check: True"}));
  game.clearTrace();
  abstractPiece::whiteTurn = 1;
  game.settle();
  EXPECT_EQ(game.traceLines(),
            (std::vector<std::string>{"this 0 4 is 0", "this piece is white: False",
                                      "this piece is in check: False", "this piece is white: True",
                                      "this piece is in check: True"}));
}

}  // namespace
}  // namespace pieces::testing
