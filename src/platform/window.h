// The one window of the program.
#pragma once

#include <optional>
#include <string>

#include "platform/image.h"

namespace platform {

// Opens a fixed-size, non-resizable window with its caption and icon; empty if it cannot.
std::optional<canvas> openWindow(int width, int height, const std::string& caption,
                                 const image& icon);
// Shows everything drawn into the window since the last update.
void updateDisplay();

}  // namespace platform
