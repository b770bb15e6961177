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
  // The new surface comes cleared to black, as the title wants it: filling it again would only
  // fault in its pages before the first frame does.
  SDL_Surface* screen = SDL_SetVideoMode(width, height, ANY_DEPTH, SDL_SWSURFACE);
  if (screen == nullptr) return std::nullopt;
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
