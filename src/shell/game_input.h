// What the game screen's event steps ask of the outside world. The live program answers from
// SDL; a replay or a test answers from a script.
#pragma once

#include <string>

#include "platform/input.h"

namespace shell {

class gameInput {
 public:
  virtual ~gameInput() = default;

  virtual bool leftButtonDown() = 0;
  virtual bool keyDown(platform::key k) = 0;
  // Pointer position in window pixels.
  virtual platform::point pointerPosition() = 0;
  virtual void warpPointer(platform::point target) = 0;
  // Shows the text as a banner in the window and holds everything for three seconds.
  virtual void showBanner(const std::string& text) = 0;
};

}  // namespace shell
