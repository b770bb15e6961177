// The game's input answered from a script: the replayed left button and pointer, and no keys.
#pragma once

#include "shell/game_input.h"

namespace replay {

class replayedInput : public shell::gameInput {
 public:
  bool leftButtonDown() override { return buttonDown_; }
  bool keyDown(platform::key) override { return false; }
  platform::point pointerPosition() override { return pointer_; }
  // Moves the replayed pointer. A warp that moves it is owed a motion event, as the window
  // system sends the real program one at the warped position.
  void warpPointer(platform::point target) override;
  // No key is ever down in a replay, so no banner is asked for; there is no window to show it.
  void showBanner(const std::string&) override {}

  // The left button and the pointer as the script leaves them.
  void setButton(bool down) { buttonDown_ = down; }
  void setPointer(platform::point position) { pointer_ = position; }
  // True once after a warp has moved the pointer.
  bool takeWarpMotion();

 private:
  bool buttonDown_ = false;
  platform::point pointer_;
  bool warpMotionOwed_ = false;
};

}  // namespace replay
