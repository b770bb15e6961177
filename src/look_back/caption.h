// The window's caption while a position of a kept game is shown: which game, which move.
//
//   Chess – 3 Jan 2027 18:31 – move 23 of 41
//
// Moves are counted in plies, move 0 being the starting position, of the plies read. The date
// and time come from the Date and Time tags, without seconds; what they leave unknown is left
// out: "Jan 2027" for `2027.01.??`, "2027" for `2027.??.??`, the time alone without a date, and
// "undated game" when neither tells anything (`????.??.??`, no tags, values of another form).
// A game not read to its result says so after the count:
//
//   Chess – 3 Jan 2027 18:31 – move 23 of 23, the record goes on unread
//   Chess – 3 Jan 2027 18:31 – move 12 of 12, the record is cut short
//   Chess – 3 Jan 2027 18:31 – set up from a position, not shown
//   Chess – a game too long to show
//
// At most about seventy characters, which a title bar shows whole.
#pragma once

#include <cstddef>
#include <string>

#include "look_back/played_game.h"

namespace look_back {

// When the game was played, as the caption gives it: "3 Jan 2027 18:31", "undated game".
std::string whenPlayed(const playedGame& game);
// The caption of the game at `ply` (at most game.plies()), in UTF-8.
std::string lookBackCaption(const playedGame& game, std::size_t ply);

}  // namespace look_back
