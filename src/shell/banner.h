// The end-of-game banner.
#pragma once

#include <string>

namespace shell {

// Draws the text large and centred over the window, shows it and holds everything for three
// seconds.
void showBanner(const std::string& text);

}  // namespace shell
