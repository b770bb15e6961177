#include "shell/event_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/game_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using pieces::abstractPiece;

constexpr platform::event MOTION{platform::eventKind::mouseMotion};
constexpr platform::event CLOSE{platform::eventKind::closeRequest};
constexpr platform::event OTHER{platform::eventKind::other};
constexpr int DUMP_LINES = 27;
// The squares the drags here start on or cross, by their middles.
const platform::point PAWN_E2 = squareMiddle("e2");
const platform::point KNIGHT_B1 = squareMiddle("b1");
const platform::point EMPTY_E4 = squareMiddle("e4");

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void dragTo(scriptedInput& input, platform::point pointer) {
  input.buttonDown = true;
  input.pointer = pointer;
  handleGameEvent(MOTION, input);
}

TEST(EventSteps, MotionWithTheButtonDownPicksUpThePieceUnderThePointer) {
  shellGame game;
  scriptedInput input;
  dragTo(input, PAWN_E2);
  ASSERT_EQ(abstractPiece::pieceSelected.size(), 1u);
  EXPECT_EQ(abstractPiece::pieceSelected.front(), wpawns[4].second.get());
  EXPECT_EQ(mouseLocation, PAWN_E2);
  EXPECT_EQ(chessBoard[6][4], "");
  EXPECT_TRUE(input.warps.empty());
}

TEST(EventSteps, OnlyAMotionEventStartsADrag) {
  shellGame game;
  scriptedInput input;
  input.buttonDown = true;
  input.pointer = PAWN_E2;
  handleGameEvent(OTHER, input);
  EXPECT_TRUE(abstractPiece::pieceSelected.empty());
  EXPECT_TRUE(run);
}

TEST(EventSteps, InTheEdgeMarginNoPieceHearsOfTheMotionAndThePointerIsWarpedOnce) {
  shellGame game;
  scriptedInput input;
  dragTo(input, {5, 500});  // over the a2 pawn, but inside the left margin
  EXPECT_TRUE(abstractPiece::pieceSelected.empty());
  EXPECT_EQ(mouseLocation, (platform::point{5, 500}));
  EXPECT_EQ(input.warps, (std::vector<platform::point>{{30, 500}}));
}

// Lets go of the button and moves the pointer elsewhere.
void letGo(scriptedInput& input) {
  input.buttonDown = false;
  input.pointer = {100, 100};
  handleGameEvent(MOTION, input);
}

TEST(EventSteps, TheReleaseDropsNothingUntilTheNextMotion) {
  shellGame game;
  scriptedInput input;
  dragTo(input, PAWN_E2);
  input.buttonDown = false;
  handleGameEvent(OTHER, input);
  EXPECT_EQ(abstractPiece::pieceSelected.size(), 1u);
  EXPECT_EQ(game.trace(), "");
  handleGameEvent(MOTION, input);
  EXPECT_TRUE(abstractPiece::pieceSelected.empty());
  EXPECT_EQ(lineCount(game.trace()), DUMP_LINES);
}

TEST(EventSteps, TheDropLandsWhereThePointerWasLastReadWithTheButtonDown) {
  struct dropCase {
    platform::point from;
    platform::point last;
    const char* code;
    int column;
    int row;
    int whiteTurn;
  };
  const std::vector<dropCase> cases{
      {PAWN_E2, {330, 320}, "wpawn", 4, 4, 1},  // e4, committed
      // The window's edge names no square: back on the lifted square, even beside a square
      // of the piece's list (a3 for the knight).
      {PAWN_E2, {0, 487}, "wpawn", 4, 6, 0},
      {KNIGHT_B1, {0, 412}, "wknight", 1, 7, 0},
  };
  for (const dropCase& c : cases) {
    shellGame game;
    scriptedInput input;
    dragTo(input, c.from);
    ASSERT_EQ(abstractPiece::pieceSelected.size(), 1u);
    const abstractPiece* piece = abstractPiece::pieceSelected.front();
    dragTo(input, c.last);
    letGo(input);
    SCOPED_TRACE(std::to_string(c.last.x) + "," + std::to_string(c.last.y));
    EXPECT_TRUE(abstractPiece::pieceSelected.empty());
    EXPECT_EQ(chessBoard[c.row][c.column], c.code);
    EXPECT_EQ(piece->x, SIZE * c.column);
    EXPECT_EQ(piece->y, SIZE * c.row);
    EXPECT_EQ(abstractPiece::whiteTurn, c.whiteTurn);
  }
}

TEST(EventSteps, MotionWithTheButtonUpAndNothingSelectedDoesNothing) {
  shellGame game;
  scriptedInput input;
  input.pointer = PAWN_E2;
  handleGameEvent(MOTION, input);
  EXPECT_TRUE(abstractPiece::pieceSelected.empty());
  EXPECT_EQ(game.trace(), "");
}

TEST(EventSteps, ACloseRequestEndsTheLoopButTheEventIsStillHandled) {
  shellGame game;
  scriptedInput input;
  input.keysDown = {platform::key::d};
  handleGameEvent(CLOSE, input);
  EXPECT_FALSE(run);
  EXPECT_EQ(input.banners, std::vector<std::string>{"Draw"});
}

TEST(EventSteps, DrawAndCheckmateKeysShowTheirBannersAndEndTheGame) {
  struct bannerCase {
    std::vector<platform::key> keys;
    std::vector<std::string> banners;
  };
  const std::vector<bannerCase> cases{
      {{platform::key::d}, {"Draw"}},
      {{platform::key::c}, {"Checkmate"}},
      {{platform::key::c, platform::key::d}, {"Draw", "Checkmate"}},
  };
  for (const bannerCase& c : cases) {
    shellGame game;
    scriptedInput input;
    input.keysDown = c.keys;
    handleGameEvent(OTHER, input);
    EXPECT_EQ(input.banners, c.banners);
    EXPECT_FALSE(run);
  }
}

TEST(EventSteps, TheEventsAfterABannerAreStillHandledInFull) {
  shellGame game;
  scriptedInput input;
  input.keysDown = {platform::key::d};
  dragTo(input, PAWN_E2);
  EXPECT_FALSE(run);
  EXPECT_EQ(abstractPiece::pieceSelected.size(), 1u);
  dragTo(input, EMPTY_E4);
  EXPECT_EQ(input.banners.size(), 2u);  // one banner per event while D is down
}

}  // namespace
}  // namespace shell::testing
