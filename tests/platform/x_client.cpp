#include "tests/platform/x_client.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace platform::testing {
namespace {

SDL_SysWMinfo windowInfo() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("SDL runs on no X display");
  }
  return info;
}

}  // namespace

unsigned long gameWindow() {
  return windowInfo().info.x11.window;
}

void askToClose(unsigned long window) {
  Display* other = XOpenDisplay(nullptr);
  if (other == nullptr) throw std::runtime_error("cannot open a second connection");
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(other, "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(other, "WM_DELETE_WINDOW", False));
  XSendEvent(other, window, False, NoEventMask, &request);
  XSync(other, False);
  XCloseDisplay(other);
}

void roundTrip() {
  XSync(windowInfo().info.x11.display, False);
}

int queuedInXlib() {
  return XEventsQueued(windowInfo().info.x11.display, QueuedAlready);
}

}  // namespace platform::testing
