// Positions of standard chess written in the usual one-line notation (FEN), as published move
// counts give them.
#pragma once

#include <string_view>

#include "standard/position.h"

namespace standard::testing {

// The position of the notation's first four fields: placement (rank 8 first), side to move,
// castling rights ("KQkq" or "-") and the en passant square ("e3" or "-"). Throws
// std::invalid_argument when the text is none.
position positionFromFen(std::string_view fen);

}  // namespace standard::testing
