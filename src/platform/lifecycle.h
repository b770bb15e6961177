// Start and end of the platform layer: SDL (video, events, timing) and SDL_ttf.
#pragma once

#include <string>

namespace platform {

// Starts SDL on the X display and SDL_ttf; false if either fails
// (the reason is in lastError()).
bool initialise();
// Closes the window and every kept font, then ends SDL_ttf and SDL. Safe to call at any point.
void shutdown();
// The reason the last platform call failed, as one line.
std::string lastError();

}  // namespace platform
