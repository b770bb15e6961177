// The keyboard, the left mouse button and the pointer, as they are at the moment of asking.
#pragma once

#include <optional>

namespace platform {

// The keys the game listens to: the title screen's and the game screen's letters, and those that
// step through a kept game.
enum class key { g, d, c, r, l, p, left, right, up, down, home, end, pageUp, pageDown, escape };

struct point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const point&, const point&) = default;
};

bool keyDown(key k);
// The key of the SDL key symbol, if it is one the game listens to.
std::optional<key> keyOf(int symbol);
bool leftButtonDown();
// Pointer position in window pixels.
point pointerPosition();
// Moves the pointer to a position in window pixels.
void warpPointer(point target);

}  // namespace platform
