// The answer to check: narrows the move lists of a side in check to answers to it.
#pragma once

#include "pieces/piece_kinds.h"

namespace pieces {

// Narrows the lists of the side to move when its king is in check; does nothing otherwise.
void respondToCheck(boardGrid& chessBoard);

// Against a single check by a rook, bishop, queen or pawn: captures of the checker, moves
// onto the squares between it and the king, and king moves off the checking line.
void respondToLineCheck(boardGrid& chessBoard, abstractPiece& checker, king& defender);

// The piece's list made afresh for the board as it stands.
void regenerate(abstractPiece& piece, const boardGrid& chessBoard);

// Removes the first entry equal to `point`; false when there is none.
bool removePoint(std::vector<targetPoint>& list, targetPoint point);

}  // namespace pieces
