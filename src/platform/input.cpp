#include "platform/input.h"

#include <SDL.h>

namespace platform {
namespace {

SDLKey symbolOf(key k) {
  switch (k) {
    case key::g:
      return SDLK_g;
    case key::d:
      return SDLK_d;
    case key::c:
      return SDLK_c;
    case key::r:
      return SDLK_r;
  }
  return SDLK_UNKNOWN;
}

}  // namespace

bool keyDown(key k) {
  return SDL_GetKeyState(nullptr)[symbolOf(k)] != 0;
}

bool leftButtonDown() {
  return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
}

point pointerPosition() {
  point position;
  SDL_GetMouseState(&position.x, &position.y);
  return position;
}

void warpPointer(point target) {
  SDL_WarpMouse(static_cast<Uint16>(target.x), static_cast<Uint16>(target.y));
}

}  // namespace platform
