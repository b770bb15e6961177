// Reading pictures from files.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/image.h"

namespace platform {

// The picture in a file, in the window's pixel format once the window is open; empty if the
// file cannot be read as an image, with the reason, the decoder's own complaint included, in
// lastError().
std::optional<image> loadImage(const std::filesystem::path& file);

}  // namespace platform
