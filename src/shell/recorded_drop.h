// A drop as the rules heard it, kept so that an interrupted game can be played again to where it
// stood.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace shell {

// The pointer where the piece was picked up, where it was last dragged to, and where the game read
// it when the button came up (the edge margin may have kept the last reading from the piece). The
// three played again through the event steps make the rules judge the drop as they did, with the
// same trace.
struct recordedDrop {
  platform::point pickUp;
  platform::point dragged;
  platform::point released;
  friend bool operator==(const recordedDrop&, const recordedDrop&) = default;
};

// The drop as six numbers, the three points' x and y, as a file of the game keeps it.
std::string dropWords(const recordedDrop& drop);
// The drop the words name; nothing for words that are not six numbers.
std::optional<recordedDrop> dropFromWords(std::string_view words);

}  // namespace shell
