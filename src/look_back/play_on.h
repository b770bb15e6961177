// What playing on from a position of a kept game needs: the moves up to it as the drags that
// make them on this program's board, one a move, to be played through its rules from the start.
// Castling is the king's two-square move, the rook following by itself as these rules move it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "look_back/played_game.h"

namespace look_back {

struct squareDrag {
  std::string from;  // square names, "e2"
  std::string to;
  friend bool operator==(const squareDrag&, const squareDrag&) = default;
};

struct playOnMoves {
  std::vector<squareDrag> drags;  // empty when refused, and for the starting position
  std::string refusal;            // one line of why not; empty when it can
};

// The drags of the game's first `ply` moves. Refused where these rules cannot make one of them
// (an en passant capture, a promotion: they have neither), where `ply` lies past the moves
// read, and for a game none of which is read.
playOnMoves dragsToPlayOn(const playedGame& game, std::size_t ply);

}  // namespace look_back
