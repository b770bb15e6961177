// The game screen's handling of one event: close request, banners, drag and drop.
#pragma once

#include "platform/events.h"
#include "shell/game_input.h"
#include "shell/recorded_drop.h"

namespace shell {

inline const char* const DRAW_BANNER = "Draw";
inline const char* const CHECKMATE_BANNER = "Checkmate";

// Handles one event of the game screen against the module-level state: clears run on a close
// request or after a banner, hands a drag to the pieces or pushes it back from the edges, and
// drops the selected piece at the first motion with the left button up.
void handleGameEvent(const platform::event& e, gameInput& input);
// From here on tells `observer` of every drop the event steps hand to the rules; an empty one
// tells nobody.
void observeDrops(dropObserver observer);

}  // namespace shell
