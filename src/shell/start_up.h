// Start-up: the platform, the window, the assets and the starting position.
#pragma once

#include <filesystem>

namespace shell {

// The assets folder the program reads, relative to the working directory.
inline const std::filesystem::path ASSETS_ROOT = "assets";

// Runs the start-up sequence with the assets under assetsRoot and leaves the module-level
// state ready for the frame loop. Throws startUpFailure naming the failing step or path; the
// caller then shuts the platform down.
void startUp(const std::filesystem::path& assetsRoot);

}  // namespace shell
