#include "bench/off_screen_game.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "bench/reference_summary.h"
#include "platform/lifecycle.h"
#include "shell/game_state.h"
#include "shell/start_up.h"
#include "shell/start_up_failure.h"

namespace bench {
namespace {

constexpr int KEEP_EXISTING = 0;

}  // namespace

int offScreenGameMain(int argc, char** argv, void (*registerAll)(), double goalSeconds) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setenv("SDL_VIDEODRIVER", "dummy", KEEP_EXISTING);
  try {
    shell::startUp(std::filesystem::path(CHESS_SOURCE_DIR) / shell::ASSETS_ROOT);
  } catch (const shell::startUpFailure& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  registerAll();
  const int status = runWithSummary(goalSeconds);
  shell::releaseState();
  platform::shutdown();
  return status;
}

}  // namespace bench
