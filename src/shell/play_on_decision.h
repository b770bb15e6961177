// Playing a kept game on from one of its positions as a new game: its moves up to there made
// again as drags through the rules, as chess-replay makes a script's drags, and checked to have
// made exactly those moves.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "look_back/look_back.h"
#include "shell/played_back.h"

namespace shell {

struct playOnVerdict {
  std::vector<playedBackEntry> drops;  // each move's drag, with the trace it wrote
  std::string refusal;                 // why the game cannot be played on there; empty when it can
};

// Makes the game's first `ply` moves as drags on the game as it stands, the starting position,
// with the trace held back. Refused where these rules cannot make a move of them (en passant, a
// promotion, a move they answer otherwise than standard chess), and then the game is as far as
// the drags got.
playOnVerdict playOnFrom(const look_back::playedGame& game, std::size_t ply);

}  // namespace shell
