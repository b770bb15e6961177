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
  // A library may end the program with exit() (Xlib does on a lost window); the pieces must go
  // before the registry they unregister from, which static destruction does not promise.
  std::atexit(shell::releaseState);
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
