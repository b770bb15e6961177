// A move of the main line read in Standard Algebraic Notation, by matching it against the
// notation standard chess writes for the legal moves, tolerant of what other programs write
// differently: a missing or extra `+` or `#`, `0-0` for `O-O`, a promotion without its `=`, and
// annotation marks (`!`, `?`) after the move.
#pragma once

#include <optional>
#include <string_view>

#include "standard/position.h"

namespace look_back {

// The legal move the word names in the position; nothing if none does.
std::optional<standard::chessMove> moveNamed(const standard::position& game, std::string_view word);

// Whether the word has the shape of a move in that notation, whether or not any legal move has
// it: "Ke3" has, "Zz9" and "--" have not.
bool shapedLikeAMove(std::string_view word);

}  // namespace look_back
