// The words of a replay script line, shared by reading and writing it.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "replay/script_parser.h"

namespace replay {

inline constexpr std::string_view DRAG = "drag";
inline constexpr std::array<std::pair<std::string_view, pointerAction>, 3> POINTER_COMMANDS{{
    {"down", pointerAction::down},
    {"move", pointerAction::move},
    {"up", pointerAction::up},
}};

// Square names: files a to h left to right, ranks 1 to 8 bottom to top.
inline constexpr char FIRST_FILE = 'a';
inline constexpr char FIRST_RANK = '1';

}  // namespace replay
