#include "replay/replayed_input.h"

namespace replay {

void replayedInput::warpPointer(platform::point target) {
  if (target == pointer_) return;
  pointer_ = target;
  warpMotionOwed_ = true;
}

bool replayedInput::takeWarpMotion() {
  const bool owed = warpMotionOwed_;
  warpMotionOwed_ = false;
  return owed;
}

}  // namespace replay
