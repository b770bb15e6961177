#include <cstdlib>
#include <iostream>

#include "platform/lifecycle.h"
#include "shell/ending_signals.h"
#include "shell/frame_loop.h"
#include "shell/game_command_line.h"
#include "shell/game_keeping.h"
#include "shell/game_look_back.h"
#include "shell/game_state.h"
#include "shell/game_trace.h"
#include "shell/live_input.h"
#include "shell/resume_offer.h"
#include "shell/start_up.h"
#include "shell/start_up_failure.h"
#include "streams/standard_descriptors.h"

namespace {

void endProgram() {
  shell::releaseState();
  platform::shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  streams::makeStandardDescriptorsSafe();
  const std::variant<shell::gameOptions, int> options = shell::readGameOptions(argc, argv);
  if (const int* status = std::get_if<int>(&options)) return *status;
  // A library may end the program with exit() (Xlib does on a lost window); the pieces must go
  // before the registry they unregister from, which static destruction does not promise.
  std::atexit(shell::releaseState);
  shell::catchEndingSignals();
  const shell::gameOptions& chosen = std::get<shell::gameOptions>(options);
  shell::startGameTrace(chosen);
  try {
    shell::startUp(shell::ASSETS_ROOT);
  } catch (const shell::startUpFailure& failure) {
    std::cerr << failure.what() << '\n';
    endProgram();
    shell::finishGameTrace();
    return EXIT_FAILURE;
  }
  // Only now does the record's thread start: without a session bus, SDL's start forks to look
  // for one, and a child forked while another thread holds an allocator lock can hang for ever,
  // and the game with it (seen under the address sanitizer).
  // The title offers to look back while the collection holds a game as the program starts,
  // before the record's thread appends what other runs left.
  shell::startLookingBack(chosen);
  shell::startKeepingGames(chosen);
  shell::liveInput input;
  shell::mainLoop(input, shell::firstScreen(chosen));
  const collection::gameEnding ending = shell::howTheGameEnded();
  // The window closes first; only then is the record written and the rest of the trace handed
  // to a slow reader.
  endProgram();
  const bool kept = shell::finishKeepingGames(ending);
  shell::restoreEndingSignals();
  const bool traced = shell::finishGameTrace();
  if (const int signal = shell::endingSignal(); signal != 0) return shell::statusForSignal(signal);
  return kept && traced ? EXIT_SUCCESS : EXIT_FAILURE;
}
