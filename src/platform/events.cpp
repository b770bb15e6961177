#include "platform/events.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "platform/window.h"

namespace platform {
namespace {

constexpr int NO_CONNECTION = -1;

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

// The connection to the X server, over which every event of the window arrives; none where SDL
// runs on another video driver.
int displayConnection() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return NO_CONNECTION;
  return ConnectionNumber(info.info.x11.display);
}

// Reads whatever the X server has sent into SDL's queue; true if that holds an event.
bool eventQueued() {
  SDL_PumpEvents();
  SDL_Event raw;
  return SDL_PeepEvents(&raw, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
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

void waitForEvent(int timeoutMilliseconds) {
  // SDL 1.2 waits for an event only by looking for one every few milliseconds. A pump leaves
  // nothing unread on the connection, so sleeping on it until the server writes misses nothing.
  const int connection = displayConnection();
  if (connection == NO_CONNECTION || eventQueued()) return;
  pollfd watched{connection, POLLIN, 0};
  poll(&watched, 1, timeoutMilliseconds);
}

}  // namespace platform
