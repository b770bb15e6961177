#include "platform/frame_clock.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr std::uint32_t MILLISECONDS_PER_SECOND = 1000;

// Rounded up, so the loop never runs faster than asked.
std::uint32_t frameLength(int framesPerSecond) {
  const auto fps = static_cast<std::uint32_t>(framesPerSecond);
  return (MILLISECONDS_PER_SECOND + fps - 1) / fps;
}

}  // namespace

void frameClock::tick(int framesPerSecond) {
  const std::uint32_t length = frameLength(framesPerSecond);
  const std::uint32_t elapsed = SDL_GetTicks() - lastTick_;
  if (started_ && elapsed < length) SDL_Delay(length - elapsed);
  started_ = true;
  lastTick_ = SDL_GetTicks();
}

void sleepFor(int milliseconds) {
  SDL_Delay(static_cast<std::uint32_t>(milliseconds));
}

}  // namespace platform
