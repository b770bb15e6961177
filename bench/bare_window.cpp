// The reference for the measurements on a real display: SDL alone, with none of the game's work.
// "once" opens a 600 x 600 window, fills it red and shows it a single time; "loop" fills and
// shows it 60 times a second. Either runs until the window is asked to close.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int WINDOW_EDGE = 600;
constexpr int ANY_DEPTH = 0;
constexpr Uint32 FRAME_MILLISECONDS = 17;  // 1000 / 60, rounded up as the game's clock does
constexpr Uint8 FULL = 255;
constexpr const char* CAPTION = "Bare window";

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

void showOnce(SDL_Surface* screen) {
  fillAndShow(screen);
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
  const std::string_view wanted = argc == 2 ? argv[1] : "";
  if (wanted != "once" && wanted != "loop") {
    std::fputs("usage: bare_window once|loop\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot initialise SDL: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Surface* screen = SDL_SetVideoMode(WINDOW_EDGE, WINDOW_EDGE, ANY_DEPTH, SDL_SWSURFACE);
  if (screen == nullptr) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return EXIT_FAILURE;
  }
  SDL_WM_SetCaption(CAPTION, CAPTION);
  wanted == "once" ? showOnce(screen) : showEveryFrame(screen);
  SDL_Quit();
  return EXIT_SUCCESS;
}
