#include "platform/window.h"

#include <SDL.h>

#include "platform/present_gate.h"

namespace platform {
namespace {

constexpr int ANY_DEPTH = 0;  // the display's own depth, so blits need no conversion

presentGate& windowGate() {
  static presentGate gate;
  return gate;
}

}  // namespace

std::optional<canvas> openWindow(int width, int height, const std::string& caption,
                                 const image& icon) {
  // SDL 1.2 only honours an icon that is set before the video mode.
  SDL_WM_SetIcon(icon.surface(), nullptr);
  SDL_Surface* screen = SDL_SetVideoMode(width, height, ANY_DEPTH, SDL_SWSURFACE);
  if (screen == nullptr) return std::nullopt;
  // A new window's pixels are not guaranteed blank; the title texts are drawn over them.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  SDL_WM_SetCaption(caption.c_str(), caption.c_str());
  windowGate() = presentGate();
  return canvas(screen);
}

void updateDisplay() {
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (screen != nullptr && windowGate().letsThrough(canvas(screen))) SDL_Flip(screen);
}

void forceNextUpdate() {
  windowGate().forceNext();
}

}  // namespace platform
