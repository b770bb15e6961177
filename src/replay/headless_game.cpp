#include "replay/headless_game.h"

#include "shell/game_state.h"
#include "shell/starting_position.h"

namespace replay {
namespace {

constexpr std::size_t PICTURES_PER_SIDE = 6;  // one per kind

}  // namespace

headlessGame::headlessGame() {
  shell::blackPieces.assign(PICTURES_PER_SIDE, platform::image{});
  shell::whitePieces.assign(PICTURES_PER_SIDE, platform::image{});
  shell::setUpStartingPosition();
  shell::run = true;
  shell::shownScreen = shell::screen::game;
}

headlessGame::~headlessGame() {
  shell::releaseState();
}

}  // namespace replay
