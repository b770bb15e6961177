#include "platform/lifecycle.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/fonts.h"

namespace platform {

bool initialise() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return false;
  if (TTF_Init() != 0) return false;
  return true;
}

void shutdown() {
  closeFonts();
  if (TTF_WasInit() != 0) TTF_Quit();
  SDL_Quit();
}

std::string lastError() {
  return SDL_GetError();
}

}  // namespace platform
