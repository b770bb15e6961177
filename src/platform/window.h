// The one window of the program.
#pragma once

#include <optional>
#include <string>

#include "platform/image.h"

namespace platform {

// Opens a fixed-size, non-resizable window with its caption and icon; empty if it cannot.
std::optional<canvas> openWindow(int width, int height, const std::string& caption,
                                 const image& icon);
// Shows everything drawn into the window since the last update. A frame whose pixels equal those
// already on the screen is not sent again, unless forceNextUpdate() was called since.
void updateDisplay();
// The next updateDisplay() shows the window's pixels even if they are unchanged: the window
// system asked for a redraw, so the screen's copy may be lost.
void forceNextUpdate();

}  // namespace platform
