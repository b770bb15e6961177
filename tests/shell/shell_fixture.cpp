#include "tests/shell/shell_fixture.h"

#include <algorithm>

#include "pieces/square_math.h"
#include "pieces/trace.h"
#include "shell/game_state.h"
#include "shell/starting_position.h"

namespace shell::testing {

constexpr std::size_t IMAGES_PER_FOLDER = 6;
constexpr std::uint8_t WHITE_SIDE_BLUE = 200;
constexpr std::uint8_t KIND_STEP = 40;

platform::point squareMiddle(std::string_view square) {
  const int column = square.at(0) - 'a';
  const int row = pieces::ROWS - (square.at(1) - '0');
  return {pieces::SIZE * column + pieces::HALF_SIZE, pieces::SIZE * row + pieces::HALF_SIZE};
}

platform::colour kindColour(bool white, std::size_t imagePosition) {
  const auto shade = static_cast<std::uint8_t>(KIND_STEP * (imagePosition + 1));
  return {shade, static_cast<std::uint8_t>(255 - shade), white ? WHITE_SIDE_BLUE : std::uint8_t{0}};
}

std::vector<platform::image> pieceImages(bool white, std::uint8_t alpha) {
  std::vector<platform::image> images;
  for (std::size_t position = 0; position < IMAGES_PER_FOLDER; ++position) {
    images.push_back(platform::image::blank(SIZE, SIZE, kindColour(white, position), alpha));
  }
  return images;
}

shellGame::shellGame(std::uint8_t alpha) {
  releaseState();
  pieces::setTraceStream(&trace_);
  window = platform::canvas::offscreen(WINDOW_X, WINDOW_Y);
  blackPieces = pieceImages(false, alpha);
  whitePieces = pieceImages(true, alpha);
  setUpStartingPosition();
  run = true;
  shownScreen = screen::game;
}

shellGame::~shellGame() {
  releaseState();
  pieces::setTraceStream(nullptr);
}

std::string shellGame::trace() const {
  pieces::handOverTrace();
  return trace_.str();
}

bool scriptedInput::keyDown(platform::key k) {
  return std::find(keysDown.begin(), keysDown.end(), k) != keysDown.end();
}

}  // namespace shell::testing
