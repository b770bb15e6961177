// A position of standard chess drawn as the game screen draws its board, for looking back at a
// kept game.
#pragma once

#include "standard/position.h"

namespace shell {

// Paints the 64 squares as drawBoard does, then on each occupied square, at rest, the picture
// the game screen gives a piece of that kind and colour (a second queen looks like the first),
// into window.
void drawPosition(const standard::position& shown);

}  // namespace shell
