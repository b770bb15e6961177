#include "shell/stand_in_input.h"

namespace shell {

void standInInput::warpPointer(platform::point target) {
  if (target == pointer_) return;
  pointer_ = target;
  warpMotionOwed_ = true;
}

bool standInInput::takeWarpMotion() {
  const bool owed = warpMotionOwed_;
  warpMotionOwed_ = false;
  return owed;
}

}  // namespace shell
