// A position of standard chess drawn as the game screen draws the same position after the same
// moves, pixel for pixel, with the real piece images.
#include "shell/position_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "shell/asset_loading.h"
#include "shell/board_drawing.h"
#include "shell/drop_playback.h"
#include "shell/game_state.h"
#include "shell/starting_position.h"
#include "standard/legal_moves.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/drawn_position.h"

namespace shell::testing {
namespace {

// The window's pixels, each as its red, green and blue in one number.
std::vector<std::uint32_t> pixelsOfTheWindow() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < WINDOW_Y; ++y) {
    for (int x = 0; x < WINDOW_X; ++x) {
      const platform::colour c = window.pixel(x, y);
      pixels.push_back(std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue);
    }
  }
  return pixels;
}

platform::point centreOf(standard::square s) {
  return {SIZE * s.column + SIZE / 2, SIZE * s.row + SIZE / 2};
}

// The game on the board of the game screen, with the piece images it plays with.
class positionDrawing : public ::testing::Test {
 protected:
  positionDrawing() {
    loadPieceAssets(std::filesystem::path(CHESS_SOURCE_DIR) / "assets");
    setUpStartingPosition();
  }

  // Plays each move, given by its squares, on the game screen as a drag and in standard chess.
  void play(const std::vector<std::pair<const char*, const char*>>& moves) {
    std::vector<recordedDrop> drops;
    for (const auto& [from, to] : moves) {
      const standard::chessMove move = standard::testing::legalMove(position_, from, to);
      drops.push_back({centreOf(move.from), centreOf(move.to), centreOf(move.to)});
      position_ = standard::played(position_, move);
    }
    for (const recordedDrop& drop : drops) ASSERT_TRUE(playBack(drop));
  }

  // Both drawings of the same position, the game screen's first.
  void expectTheSamePixels() {
    drawBoard();
    const std::vector<std::uint32_t> gameScreen = pixelsOfTheWindow();
    window.fill(0, 0, WINDOW_X, WINDOW_Y, {0, 0, 0});
    drawPosition(position_);
    EXPECT_TRUE(pixelsOfTheWindow() == gameScreen);
  }

  shellGame game_;
  standard::position position_ = standard::startingPosition();
};

TEST_F(positionDrawing, TheStartingPositionIsTheGameScreensFirstFrame) {
  expectTheSamePixels();
}

TEST_F(positionDrawing, APositionAfterCapturesAndACastlingIsTheGameScreensFrameOfIt) {
  play({{"e2", "e4"},
        {"d7", "d5"},
        {"e4", "d5"},
        {"g8", "f6"},
        {"g1", "f3"},
        {"f6", "d5"},
        {"f1", "c4"},
        {"e7", "e6"},
        {"e1", "g1"},
        {"d5", "c3"},
        {"b2", "c3"}});
  EXPECT_EQ(position_.board, standard::testing::gridOf({
                                 "r n b q k b . r",  //
                                 "p p p . . p p p",  //
                                 ". . . . p . . .",  //
                                 ". . . . . . . .",  //
                                 ". . B . . . . .",  //
                                 ". . P . . N . .",  //
                                 "P . P P . P P P",  //
                                 "R N B Q . R K .",  //
                             }));
  expectTheSamePixels();
}

}  // namespace
}  // namespace shell::testing
