#include <cstdlib>
#include <iostream>

#include "platform/lifecycle.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/live_input.h"
#include "shell/start_up.h"
#include "shell/start_up_failure.h"

namespace {

void endProgram() {
  shell::releaseState();
  platform::shutdown();
}

}  // namespace

int main() {
  try {
    shell::startUp(shell::ASSETS_ROOT);
  } catch (const shell::startUpFailure& failure) {
    std::cerr << failure.what() << '\n';
    endProgram();
    return EXIT_FAILURE;
  }
  shell::liveInput input;
  shell::mainLoop(input);
  endProgram();
  return EXIT_SUCCESS;
}
