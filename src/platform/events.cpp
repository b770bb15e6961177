#include "platform/events.h"

#include <SDL.h>

#include "platform/window.h"

namespace platform {
namespace {

// Events by which the window system says the window's picture was lost or is shown anew.
bool asksForRedraw(const SDL_Event& raw) {
  return raw.type == SDL_VIDEOEXPOSE || raw.type == SDL_ACTIVEEVENT || raw.type == SDL_VIDEORESIZE;
}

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
  while (SDL_PollEvent(&raw) != 0) {
    if (asksForRedraw(raw)) forceNextUpdate();
    events.push_back({kindOf(raw)});
  }
  return events;
}

}  // namespace platform
