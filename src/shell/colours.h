// The colours the shell paints with.
#pragma once

#include "platform/image.h"

namespace shell {

inline constexpr platform::colour WHITE{255, 255, 255};
inline constexpr platform::colour BLACK{0, 0, 0};
inline constexpr platform::colour RED{255, 0, 0};

}  // namespace shell
