// The game's input answered by a program instead of a person: a left button and a pointer that
// it sets, and no keys. What plays a script and what plays a kept game back both use it.
#pragma once

#include "shell/game_input.h"

namespace shell {

class standInInput : public gameInput {
 public:
  bool leftButtonDown() override { return buttonDown_; }
  bool keyDown(platform::key) override { return false; }
  platform::point pointerPosition() override { return pointer_; }
  // Moves the pointer. A warp that moves it is owed a motion event, as the window system sends
  // the real program one at the warped position.
  void warpPointer(platform::point target) override;
  // No key is ever down, so no banner is asked for; there is no window to show it.
  void showBanner(const std::string&) override {}

  void setButton(bool down) { buttonDown_ = down; }
  void setPointer(platform::point position) { pointer_ = position; }
  // True once after a warp has moved the pointer.
  bool takeWarpMotion();

 private:
  bool buttonDown_ = false;
  platform::point pointer_;
  bool warpMotionOwed_ = false;
};

}  // namespace shell
