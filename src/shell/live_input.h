// The game's input answered by the real keyboard, mouse and window.
#pragma once

#include "shell/game_input.h"

namespace shell {

class liveInput : public gameInput {
 public:
  bool leftButtonDown() override;
  bool keyDown(platform::key k) override;
  platform::point pointerPosition() override;
  void warpPointer(platform::point target) override;
  void showBanner(const std::string& text) override;
};

}  // namespace shell
