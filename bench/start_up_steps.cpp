// Where the game's start-up goes: the same steps as the game takes them, up to its first title
// frame on the screen, each timed on its own. Prints one line per step, "<name> <ms>", and first
// "main <ms>", the moment main was entered on the monotonic clock, so that the caller can tell
// how long loading the program took. Then waits for the window to be asked to close.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/fonts.h"
#include "platform/lifecycle.h"
#include "platform/window.h"
#include "shell/asset_loading.h"
#include "shell/game_state.h"
#include "shell/start_up.h"
#include "shell/starting_position.h"
#include "shell/text_drawing.h"
#include "shell/title_screen.h"

namespace {

using clockType = std::chrono::steady_clock;

constexpr const char* CAPTION = "Chess";
constexpr int TITLE_FONT_SIZE = 50;
constexpr const char* SAMPLE_TEXT = "Press \"G\" to start";

double milliseconds(clockType::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the step and prints its name with the time it took.
template <typename Step>
void timed(const char* name, Step step) {
  const auto start = clockType::now();
  step();
  std::printf("%s %.3f\n", name, milliseconds(clockType::now() - start));
}

void waitForCloseRequest() {
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
  }
}

void runSteps() {
  timed("platform", [] {
    if (!platform::initialise()) throw std::runtime_error(platform::lastError());
  });
  timed("font_lookup_started", [] { platform::font::lookUpAhead(shell::TEXT_FONTS); });
  timed("icon", [] { shell::icon = shell::loadIcon(shell::ASSETS_ROOT); });
  timed("window", [] {
    auto opened = platform::openWindow(shell::WINDOW_X, shell::WINDOW_Y, CAPTION, shell::icon);
    if (!opened) throw std::runtime_error(platform::lastError());
    shell::window = *opened;
  });
  timed("piece_images", [] { shell::loadPieceAssets(shell::ASSETS_ROOT); });
  timed("starting_position", shell::setUpStartingPosition);
  // What is left of the lookup once start-up needs it, then the first title frame, split: opening
  // the face, then what a frame does with it.
  timed("font_lookup", [] { platform::font::found(shell::TEXT_FONTS); });
  timed("font_open", [] { platform::font::open(shell::TEXT_FONTS, TITLE_FONT_SIZE); });
  timed("first_text",
        [] { shell::redText(SAMPLE_TEXT, TITLE_FONT_SIZE, platform::smoothing::none); });
  timed("title_texts", shell::drawTitleTexts);
  timed("present", platform::updateDisplay);
}

}  // namespace

int main() {
  std::printf("main %.3f\n", milliseconds(clockType::now().time_since_epoch()));
  int status = EXIT_SUCCESS;
  try {
    runSteps();
    std::fflush(stdout);
    waitForCloseRequest();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    status = EXIT_FAILURE;
  }
  shell::releaseState();
  platform::shutdown();
  return status;
}
