// Red text in the font the shell asks for, placed by its centre.
#pragma once

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/image.h"

namespace shell {

// The first of these families that is installed draws every text; where neither is, the default
// sans-serif face. Comic Neue is a free face in the same casual style as the first, and narrow
// enough for the longest title line to fit the window at the title's size.
inline const std::vector<std::string> TEXT_FONTS = {"comicsansms", "Comic Neue"};

// The text in red in the first installed of TEXT_FONTS at the given size.
platform::image redText(const std::string& text, int size, platform::smoothing s);
// Blits the picture so its top-left corner is at (centreX - width / 2, top), the half exact and
// the fraction then dropped toward zero.
void blitCentredAcross(const platform::image& picture, int centreX, double top);

}  // namespace shell
