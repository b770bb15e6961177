// Drops kept from an interrupted game, played again through the game screen's event steps.
#pragma once

#include <vector>

#include "shell/recorded_drop.h"

namespace shell {

// Plays each drop as the events that made it: a held motion where the piece was picked up, one
// where it was last dragged to, one where the game read the pointer last, and a motion with the
// button up. The pointer is never warped and no key is down, so the rules hear exactly what they
// heard then and write the same trace. True if every drop reached the rules as a drop.
bool replayDrops(const std::vector<recordedDrop>& drops);

}  // namespace shell
