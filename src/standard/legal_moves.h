// The moves standard chess allows the side to move.
#pragma once

#include <vector>

#include "standard/position.h"

namespace standard {

// Every move of the side to move that the pieces' reach allows, its own king's safety aside; a
// pawn reaching its last row makes one move for each kind it may become. Castling is included
// only where it is legal in full.
std::vector<chessMove> reachableMoves(const position& game);

// The moves of the side to move that standard chess allows.
std::vector<chessMove> legalMoves(const position& game);
bool hasLegalMove(const position& game);

// Whether standard chess allows the move.
bool isLegal(const position& game, const chessMove& move);

// Whether the move leaves the mover's own king attacked.
bool leavesKingAttacked(const position& game, const chessMove& move);

}  // namespace standard
