// Random pointer input for a game in progress, as replay script lines: mostly drags of the side
// to move's pieces onto squares of their lists, so that games go on, mixed with presses, motions
// and releases anywhere in the window.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pieces/board.h"
#include "platform/input.h"

namespace property {

class randomPointer {
 public:
  explicit randomPointer(std::uint64_t seed) : random_(seed) {}

  // The script lines of the next gesture, for the position the shared game state holds now.
  std::vector<std::string> nextGesture();

  // From now on this share of the aimed drags takes the king of the side to move, when it has
  // moves listed, and half of those castle when castling is listed.
  void favourKing(int percent) { kingPercent_ = percent; }

  // A window pixel, drawn often from the places where the game's arithmetic turns: grid lines,
  // the edge margins and their borders, and pixel 0.
  int pixel();

 private:
  int below(int bound);
  bool chance(int percent);
  // A pixel of the square's column or row, its first and last pixels often.
  int pixelOfSquare(int index);
  platform::point point();
  platform::point pointOfSquare(pieces::squareIndex square);
  platform::point pointInside(pieces::squareIndex square);

  std::vector<std::string> aimedDrag();
  std::vector<std::string> wildDrag();
  std::vector<std::string> singleEvent();
  // Press inside `from`'s piece, carry it through a few points and let go inside `to`.
  std::vector<std::string> handDrag(pieces::squareIndex from, pieces::squareIndex to);

  std::mt19937_64 random_;
  int kingPercent_ = 0;
};

}  // namespace property
