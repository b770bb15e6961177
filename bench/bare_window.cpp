// The reference for the measurements on a real display: SDL alone, with none of the game's work.
// "once" opens a 600 x 600 window, fills it red and shows it a single time, printing the time of
// each step as start_up_steps does for the game; "loop" fills and shows it 60 times a second.
// Either runs until the window is asked to close.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int WINDOW_EDGE = 600;
constexpr int ANY_DEPTH = 0;
constexpr Uint32 FRAME_MILLISECONDS = 17;  // 1000 / 60, rounded up as the game's clock does
constexpr Uint8 FULL = 255;
constexpr const char* CAPTION = "Bare window";

double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Prints the step's name with the time since `start`, and starts the next step.
void stepDone(const char* name, std::chrono::steady_clock::time_point& start) {
  const auto now = std::chrono::steady_clock::now();
  std::printf("%s %.3f\n", name, milliseconds(now - start));
  start = now;
}

void fillAndShow(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, FULL, 0, 0));
  SDL_Flip(screen);
}

bool closeRequested() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

void showOnce(SDL_Surface* screen, std::chrono::steady_clock::time_point& start) {
  fillAndShow(screen);
  stepDone("present", start);
  std::fflush(stdout);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
  }
}

void showEveryFrame(SDL_Surface* screen) {
  while (!closeRequested()) {
    const Uint32 start = SDL_GetTicks();
    fillAndShow(screen);
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < FRAME_MILLISECONDS) SDL_Delay(FRAME_MILLISECONDS - spent);
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto start = std::chrono::steady_clock::now();
  const std::string_view wanted = argc == 2 ? argv[1] : "";
  if (wanted != "once" && wanted != "loop") {
    std::fputs("usage: bare_window once|loop\n", stderr);
    return 2;
  }
  const bool once = wanted == "once";
  if (once) std::printf("main %.3f\n", milliseconds(start.time_since_epoch()));
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot initialise SDL: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  if (once) stepDone("platform", start);
  SDL_Surface* screen = SDL_SetVideoMode(WINDOW_EDGE, WINDOW_EDGE, ANY_DEPTH, SDL_SWSURFACE);
  if (screen == nullptr) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return EXIT_FAILURE;
  }
  SDL_WM_SetCaption(CAPTION, CAPTION);
  if (once) {
    stepDone("window", start);
    showOnce(screen, start);
  } else {
    showEveryFrame(screen);
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
