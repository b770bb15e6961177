// The keyboard, the left mouse button and the pointer, as they are at the moment of asking.
#pragma once

namespace platform {

enum class key { g, d, c, r };

struct point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const point&, const point&) = default;
};

bool keyDown(key k);
bool leftButtonDown();
// Pointer position in window pixels.
point pointerPosition();
// Moves the pointer to a position in window pixels.
void warpPointer(point target);

}  // namespace platform
