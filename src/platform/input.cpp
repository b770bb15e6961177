#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::array EVERY_KEY{key::g,    key::d,    key::c,      key::r,        key::l,
                               key::p,    key::left, key::right,  key::up,       key::down,
                               key::home, key::end,  key::pageUp, key::pageDown, key::escape};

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
    case key::l:
      return SDLK_l;
    case key::p:
      return SDLK_p;
    case key::left:
      return SDLK_LEFT;
    case key::right:
      return SDLK_RIGHT;
    case key::up:
      return SDLK_UP;
    case key::down:
      return SDLK_DOWN;
    case key::home:
      return SDLK_HOME;
    case key::end:
      return SDLK_END;
    case key::pageUp:
      return SDLK_PAGEUP;
    case key::pageDown:
      return SDLK_PAGEDOWN;
    case key::escape:
      return SDLK_ESCAPE;
  }
  return SDLK_UNKNOWN;
}

}  // namespace

std::optional<key> keyOf(int symbol) {
  for (const key k : EVERY_KEY) {
    if (symbolOf(k) == symbol) return k;
  }
  return std::nullopt;
}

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
