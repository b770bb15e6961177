#include "platform/present_gate.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

bool presentGate::letsThrough(const canvas& frame) {
  SDL_Surface* surface = frame.surface();
  SDL_LockSurface(surface);
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  const auto size = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
  const bool through = forced_ || !std::equal(pixels, pixels + size, shown_.begin(), shown_.end());
  if (through) shown_.assign(pixels, pixels + size);
  forced_ = false;
  SDL_UnlockSurface(surface);
  return through;
}

}  // namespace platform
