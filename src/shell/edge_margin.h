// The band along the window's edges from which a dragging pointer is pushed back inward.
#pragma once

#include <optional>

#include "platform/input.h"
#include "shell/game_state.h"

namespace shell {

// Where the pointer is warped to when it lies in the edge margin of a piece of the given size
// (a sixth of it wide, pushed back by a third), tested right, left, bottom, top, first match
// only; empty outside the margin.
constexpr std::optional<platform::point> edgeWarpTarget(platform::point p, int pieceSize) {
  const int margin = pieceSize / 6;
  const int push = pieceSize / 3;
  if (p.x > WINDOW_X - margin) return platform::point{p.x - push, p.y};
  if (p.x < margin) return platform::point{p.x + push, p.y};
  if (p.y > WINDOW_Y - margin) return platform::point{p.x, p.y - push};
  if (p.y < margin) return platform::point{p.x, p.y + push};
  return std::nullopt;
}

}  // namespace shell
