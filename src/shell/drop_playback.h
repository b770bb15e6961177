// A kept drop played back through the game screen's event steps, as the rules heard it.
#pragma once

#include "shell/recorded_drop.h"

namespace shell {

// Plays the drop as the events that made it: a held motion where the piece was picked up, one
// where it was last dragged to, one where the game read the pointer last, and a motion with the
// button up. No key is down and the pointer goes where the drop says, whatever warp the edge
// margin asks for, so the rules hear exactly what they heard then and write the same trace. True
// if it reached the rules as a drop.
bool playBack(const recordedDrop& drop);

}  // namespace shell
