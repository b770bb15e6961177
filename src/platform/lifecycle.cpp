#include "platform/lifecycle.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "platform/fonts.h"

namespace platform {
namespace {

constexpr int KEEP_EXISTING = 0;  // setenv's overwrite flag: a setting the user made wins

// SDL 1.2 takes its settings from the environment only.
void chooseDrivers() {
  // The window's icon and pointer warps are X11 features. Without a driver named, SDL falls
  // back from a missing X display to Wayland, whose client library writes its own error line,
  // and then to an off-screen window nobody can see.
  setenv("SDL_VIDEODRIVER", "x11", KEEP_EXISTING);
  // Every frame is drawn in software into one surface; showing it through OpenGL would only
  // add the GL driver's loading time to start-up (it halves start-up to leave it out).
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", KEEP_EXISTING);
  setenv("SDL_RENDER_DRIVER", "software", KEEP_EXISTING);
}

}  // namespace

bool initialise() {
  chooseDrivers();
  // Video brings the events. SDL's clock and delay, all the frame clock uses, work without the
  // timer subsystem, which serves timer callbacks only; starting it took a sixth of the
  // start-up.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  return TTF_Init() == 0;
}

void shutdown() {
  closeFonts();
  if (TTF_WasInit() != 0) TTF_Quit();
  SDL_Quit();
}

std::string lastError() {
  return SDL_GetError();
}

}  // namespace platform
