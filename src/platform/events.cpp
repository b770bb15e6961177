#include "platform/events.h"

#include <SDL.h>

namespace platform {
namespace {

eventKind kindOf(const SDL_Event& raw) {
  switch (raw.type) {
    case SDL_QUIT:
      return eventKind::closeRequest;
    case SDL_MOUSEMOTION:
      return eventKind::mouseMotion;
    default:
      return eventKind::other;
  }
}

}  // namespace

std::vector<event> pendingEvents() {
  std::vector<event> events;
  SDL_Event raw;
  while (SDL_PollEvent(&raw) != 0) events.push_back({kindOf(raw)});
  return events;
}

}  // namespace platform
