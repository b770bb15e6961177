// The user's own folders as the desktop's conventions name them.
#pragma once

#include <filesystem>

namespace streams {

// The value of the environment variable as a path; empty when it is unset.
std::filesystem::path environmentPath(const char* name);

// The folder the XDG variable names, as XDG_DATA_HOME, when its value is an absolute path, else
// `belowHome` in $HOME, as ".local/share"; empty when neither says where. A relative value is
// ignored: it would depend on the folder the program started in.
std::filesystem::path userFolder(const char* variable, const char* belowHome);

}  // namespace streams
