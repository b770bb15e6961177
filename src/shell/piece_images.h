// Where each kind's picture lies among a piece folder's images, listed by name: bishop, king,
// knight, pawn, queen, rook.
#pragma once

#include <cstddef>

namespace shell {

constexpr std::size_t BISHOP_IMAGE = 0;
constexpr std::size_t KING_IMAGE = 1;
constexpr std::size_t KNIGHT_IMAGE = 2;
constexpr std::size_t PAWN_IMAGE = 3;
constexpr std::size_t QUEEN_IMAGE = 4;
constexpr std::size_t ROOK_IMAGE = 5;

}  // namespace shell
