// The choice whether a drawn frame goes to the screen. Showing a 600 x 600 frame costs more than
// drawing it, and a frame whose pixels equal the ones on the screen shows the player nothing new.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace platform {

class presentGate {
 public:
  // True if the frame must be shown: its pixels differ from the last frame let through, or a
  // redraw was asked for since. A frame let through is remembered as the one on the screen.
  bool letsThrough(const canvas& frame);
  // The next frame is let through whatever its pixels: the screen's copy may be lost.
  void forceNext() { forced_ = true; }

 private:
  std::vector<std::uint8_t> shown_;  // rows with their padding, as the surface holds them
  bool forced_ = true;
};

}  // namespace platform
