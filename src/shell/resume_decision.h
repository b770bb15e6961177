// Whether a game left unfinished can be played on: it is offered when its last save was left
// unfinished with its drops whole, and resumed only when its drops play back through the rules
// as they were played, each a drop and the trace the same to the byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "collection/left_overs.h"
#include "shell/played_back.h"

namespace shell {

// Why the game left over is not one to offer: empty when it is. A game the players ended, or one
// saved before its drops were kept, is not, silently (`silent`): it is a record to keep.
std::string whyNotOffered(const collection::leftOver& game, bool& silent);

// Takes out of the games left over, the last played first, the one the title screen offers: the
// newest, when it can be offered; the rest are to be kept in the collection. `why` says why the
// newest is not offered when that is worth a line.
std::optional<collection::leftOver> takeGameToOffer(std::vector<collection::leftOver>& games,
                                                    std::string& why);

// What playing a game left over back gave.
struct resumeVerdict {
  std::vector<playedBackEntry> entries;
  std::string refusal;  // why it is not resumed; empty when it is
};

// Plays the game back on the game as it stands, the starting position, with the trace held back,
// unless the collection holds it already (`pliesKept`: how many moves the collection's record of
// it holds, if any). Refused, the game is as far as its drops got.
resumeVerdict playBackLeftOver(const collection::leftOver& game,
                               std::optional<std::size_t> pliesKept);

}  // namespace shell
