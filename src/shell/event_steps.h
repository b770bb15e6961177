// The game screen's handling of one event: close request, banners, drag and drop.
#pragma once

#include <functional>

#include "pieces/abstract_piece.h"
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
// A drop the event steps handed to the rules: the piece let go, and the pointer as the rules heard
// it, which plays the drop again.
struct dropHeard {
  const pieces::abstractPiece& piece;
  recordedDrop pointer;
};
// Called with every drop the rules judged, once its trace has been handed over.
using dropObserver = std::function<void(const dropHeard&)>;

// From here on tells `observer`, alone, of every drop the event steps hand to the rules; an
// empty one tells nobody. Returns the observer it replaces.
dropObserver observeDrops(dropObserver observer);

}  // namespace shell
