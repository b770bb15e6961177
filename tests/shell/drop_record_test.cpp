// What the event steps keep of each drop, and the drop played again from it on a fresh game: the
// pointer where the piece was picked up, where it was last dragged to, and where the game read it
// when the button came up, which the edge margin can keep apart from the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/drop_playback.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

struct motion {
  platform::point pointer;
  bool buttonDown;
};

struct gestureCase {
  const char* name;
  std::vector<motion> motions;
  recordedDrop kept;
};

const std::vector<gestureCase> GESTURES = {
    {"e2_to_e4",
     {{{337, 487}, true}, {{337, 400}, true}, {{337, 337}, true}, {{338, 337}, false}},
     {{337, 487}, {337, 337}, {337, 337}}},
    // Pressed on an empty square and carried onto the pawn, which is picked up there.
    {"picked_up_on_the_way",
     {{{337, 337}, true}, {{337, 487}, true}, {{337, 412}, true}, {{337, 413}, false}},
     {{337, 487}, {337, 412}, {337, 412}}},
    // Let go in the edge margin on pixel 0, which names no square: the pawn goes back, though it
    // was last dragged over e4, where it could have gone.
    {"let_go_on_the_window_edge",
     {{{337, 487}, true}, {{337, 337}, true}, {{0, 337}, true}, {{0, 338}, false}},
     {{337, 487}, {337, 337}, {0, 337}}},
    // Carried into the margin and back out before the release.
    {"through_the_margin",
     {{{112, 487}, true}, {{5, 450}, true}, {{40, 420}, true}, {{41, 420}, false}},
     {{112, 487}, {40, 420}, {40, 420}}},
};

// The trace and board after playing the motions, and the drops the event steps kept.
struct played {
  std::string trace;
  pieces::boardGrid board;
};

played play(const std::vector<motion>& motions, std::vector<recordedDrop>& kept) {
  shellGame game;
  observeDrops([&kept](const dropHeard& drop) { kept.push_back(drop.pointer); });
  scriptedInput input;
  for (const motion& m : motions) {
    input.pointer = m.pointer;
    input.buttonDown = m.buttonDown;
    handleGameEvent({platform::eventKind::mouseMotion}, input);
  }
  observeDrops({});
  return {game.trace(), chessBoard};
}

played playAgain(const std::vector<recordedDrop>& kept) {
  shellGame game;
  for (const recordedDrop& drop : kept) EXPECT_TRUE(playBack(drop));
  return {game.trace(), chessBoard};
}

TEST(DropRecord, EachDropKeepsWhereItWasPickedUpDraggedAndLetGoAndPlaysAgainTheSame) {
  for (const gestureCase& gesture : GESTURES) {
    SCOPED_TRACE(gesture.name);
    std::vector<recordedDrop> kept;
    const played first = play(gesture.motions, kept);
    ASSERT_EQ(kept, std::vector<recordedDrop>{gesture.kept});
    const played again = playAgain(kept);
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.board, first.board);
  }
}

TEST(DropRecord, ADropThatPicksUpNothingDoesNotPlayAgain) {
  shellGame game;
  EXPECT_FALSE(playBack({{337, 337}, {337, 337}, {337, 337}}));
}

}  // namespace
}  // namespace shell::testing
