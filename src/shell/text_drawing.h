// Red text in the font the shell asks for, placed by its centre.
#pragma once

#include <string>

#include "platform/fonts.h"
#include "platform/image.h"

namespace shell {

// Installed under this name the family is used; otherwise the default sans-serif face.
inline const char* const TEXT_FONT = "comicsansms";

// The text in red in TEXT_FONT at the given size.
platform::image redText(const std::string& text, int size, platform::smoothing s);
// Blits the picture so its top-left corner is at (centreX - width / 2, top), the half exact and
// the fraction then dropped toward zero.
void blitCentredAcross(const platform::image& picture, int centreX, double top);

}  // namespace shell
