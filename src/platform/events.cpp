#include "platform/events.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <iterator>

#include "platform/window.h"

namespace platform {
namespace {

// Events by which the window system says the window's picture was lost or is shown anew.
bool asksForRedraw(const SDL_Event& raw) {
  return raw.type == SDL_VIDEOEXPOSE || raw.type == SDL_ACTIVEEVENT || raw.type == SDL_VIDEORESIZE;
}

event eventOf(const SDL_Event& raw) {
  switch (raw.type) {
    case SDL_QUIT:
      return {eventKind::closeRequest};
    case SDL_MOUSEMOTION:
      return {eventKind::mouseMotion};
    case SDL_KEYDOWN:
      if (const std::optional<key> pressed = keyOf(raw.key.keysym.sym)) {
        return {eventKind::keyPress, *pressed};
      }
      return {eventKind::other};
    default:
      return {eventKind::other};
  }
}

// The connection to the X server, over which every event of the window arrives; none where SDL
// runs on another video driver.
Display* displayConnection() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// Reads whatever the X server has sent into SDL's queue; true if an event waits there or still in
// Xlib's. A round trip since the last look (a frame's present) reads whatever came meanwhile into
// Xlib's queue, where a wait on the connection would not see it; SDL's pump takes all of it, and
// the sleep relies on that only once Xlib says so, with its requests sent.
bool eventQueued(Display* display) {
  SDL_PumpEvents();
  SDL_Event raw;
  if (SDL_PeepEvents(&raw, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) return true;
  return XEventsQueued(display, QueuedAfterFlush) > 0;
}

}  // namespace

std::vector<event> pendingEvents() {
  std::vector<event> events;
  SDL_Event raw;
  while (SDL_PollEvent(&raw) != 0) {
    if (asksForRedraw(raw)) forceNextUpdate();
    events.push_back(eventOf(raw));
  }
  return events;
}

void waitForEvent(int alarmDescriptor, int limitMilliseconds) {
  // SDL 1.2 waits for an event only by looking for one every few milliseconds. With nothing left
  // in either queue, every event still to come arrives on the connection, so sleeping on it until
  // the server writes misses nothing.
  Display* const display = displayConnection();
  if (display == nullptr || eventQueued(display)) return;
  pollfd watched[] = {{ConnectionNumber(display), POLLIN, 0}, {alarmDescriptor, POLLIN, 0}};
  // A signal that interrupts it is seen by the caller, as is the alarm.
  poll(watched, std::size(watched), limitMilliseconds);
}

}  // namespace platform
