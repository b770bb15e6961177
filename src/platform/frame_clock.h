// Pacing: the frame cap and plain waiting.
#pragma once

#include <cstdint>

namespace platform {

// Holds a loop to a frame rate: each tick waits until a frame's share of a second has passed
// since the previous tick.
class frameClock {
 public:
  void tick(int framesPerSecond);

 private:
  bool started_ = false;
  std::uint32_t lastTick_ = 0;
};

// Blocks the program for the given number of milliseconds.
void sleepFor(int milliseconds);

}  // namespace platform
