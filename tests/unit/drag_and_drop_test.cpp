#include <gtest/gtest.h>

#include "pieces/square_math.h"
#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

TEST(DragAndDrop, PickUpTakesTheCodeOutOfItsCellAndGeneratesTheList) {
  boardFixture game;
  abstractPiece* pawnE2 = game.at("e2");
  game.motion(330, 480);
  ASSERT_EQ(abstractPiece::pieceSelected, std::vector<abstractPiece*>{pawnE2});
  EXPECT_EQ(pawnE2->hitbox, (hitRect{0, 0, 600, 600}));
  EXPECT_EQ(pawnE2->lastLocation, (squareIndex{4, 6}));
  EXPECT_EQ(pawnE2->tempString, "wpawn");
  EXPECT_EQ(game.chessBoard[6][4], "");
  EXPECT_EQ(pawnE2->possibleMove, whitePawnTargetsOf({"e4", "e3"}));
  EXPECT_EQ(pawnE2->x, 330 - 37.5);
  EXPECT_EQ(pawnE2->y, 480 - 37.5);
}

TEST(DragAndDrop, NothingIsPickedUpOnAGridLineOrFromTheSideNotToMove) {
  boardFixture game;
  for (targetPoint pointer : std::vector<targetPoint>{{75, 487}, {337, 450}, {337, 112}}) {
    game.motion(pointer.x, pointer.y);
    EXPECT_TRUE(abstractPiece::pieceSelected.empty()) << pointer.x << "," << pointer.y;
  }
  game.release(337, 337);
  EXPECT_EQ(game.trace(), "");  // no selection, no drop, no dump
}

TEST(DragAndDrop, TheDraggedPieceKeepsTheSelectionOverOtherPieces) {
  boardFixture game;
  game.motion(337, 487);
  game.motion(262, 487);  // over the d2 pawn
  game.motion(300, 300);
  ASSERT_EQ(abstractPiece::pieceSelected.size(), 1u);
  EXPECT_EQ(abstractPiece::pieceSelected.front(), game.at("e2"));
  EXPECT_EQ(game.at("e2")->x, 262.5);
  EXPECT_EQ(game.at("e2")->y, 262.5);
  EXPECT_EQ(game.at("d2")->x, 225);
}

TEST(DragAndDrop, PickUpKeepsTheListWhileACheckerListHoldsAPiece) {
  boardFixture game;
  abstractPiece* pawnE2 = game.at("e2");
  pawnE2->possibleMove = whitePawnTargetsOf({"e3"});
  abstractPiece::attackingKingBlack.push_back(game.at("a1"));
  game.motion(337, 487);
  EXPECT_EQ(pawnE2->possibleMove, whitePawnTargetsOf({"e3"}));
}

TEST(DragAndDrop, DropSquareComesFromTheCountingRule) {
  struct dropCase {
    int pointerX;
    int pointerY;
    const char* landsOn;  // null: refused, back on e2
  };
  // e2's list holds e4 and e3. A pointer on a multiple of 75 counts as the square before it.
  const std::vector<dropCase> cases{
      {301, 301, "e4"},    {374, 374, "e4"}, {375, 375, "e4"},    {300, 340, nullptr},
      {340, 300, nullptr}, {337, 450, "e3"}, {300, 300, nullptr},
  };
  for (const dropCase& c : cases) {
    boardFixture game;
    abstractPiece* pawnE2 = game.at("e2");
    game.dragToPixel("e2", c.pointerX, c.pointerY);
    const squareIndex expected = squareNamed(c.landsOn != nullptr ? c.landsOn : "e2");
    EXPECT_EQ(pawnE2->square(), expected) << c.pointerX << "," << c.pointerY;
    EXPECT_EQ(pawnE2->x, pixelOf(expected.column));
    EXPECT_EQ(pawnE2->y, pixelOf(expected.row));
    EXPECT_EQ(pawnE2->hitbox, restRect(pawnE2->x, pawnE2->y, SIZE));
    EXPECT_EQ(cellAt(game.chessBoard, expected), "wpawn");
    EXPECT_EQ(abstractPiece::whiteTurn, c.landsOn != nullptr ? 1 : 0);
  }
}

// From b6 a knight reaches a8, c8 and a4, so every edge point below lies beside a square in
// its list: counted as that square, the drop would stand.
constexpr drawnBoard KNIGHT_ON_B6{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". N . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

TEST(DragAndDrop, APointerOnTheWindowEdgeIsRefusedAndPutBack) {
  struct edgeCase {
    const drawnBoard& board;
    const char* from;
    targetPoint edge;
  };
  const std::vector<edgeCase> cases{
      {STARTING_POSITION, "e2", {0, 337}}, {STARTING_POSITION, "e2", {337, 0}},
      {STARTING_POSITION, "e2", {0, 0}},   {STARTING_POSITION, "b1", {0, 412}},  // beside a3
      {KNIGHT_ON_B6, "b6", {187, 0}},                                            // beside c8
      {KNIGHT_ON_B6, "b6", {0, 0}},                                              // beside a8
      {KNIGHT_ON_B6, "b6", {0, 337}},                                            // beside a4
  };
  for (const edgeCase& c : cases) {
    boardFixture game(c.board);
    game.settle();
    const ruleState before = game.state();
    game.clearTrace();
    const targetPoint lift = centreOf(c.from);
    game.motion(lift.x, lift.y);
    game.release(c.edge.x, c.edge.y);
    EXPECT_EQ(game.state(), before) << c.from << " to " << c.edge.x << "," << c.edge.y;
    EXPECT_EQ(game.traceLines().size(), 27u);
  }
}

TEST(DragAndDrop, EveryDropWritesTheTwentySevenLineDump) {
  boardFixture game;
  game.dragToPixel("e2", 337, 487);  // let go on its own square: refused
  const std::vector<std::string> lines = game.traceLines();
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1],
            "['brook', 'bknight', 'bbishop', 'bqueen', 'bking', 'bbishop', 'bknight', 'brook']");
  EXPECT_EQ(lines[3], "[0, 0, 0, 0, 0, 0, 0, 0]");
  EXPECT_EQ(lines[7], "['wpawn', 'wpawn', 'wpawn', 'wpawn', 'wpawn', 'wpawn', 'wpawn', 'wpawn']");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[26], "[0, 0, 0, 0, 0, 0, 0, 0]");
}

}  // namespace
}  // namespace pieces::testing
