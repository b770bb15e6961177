// Helpers shared by the move generators of every kind.
#pragma once

#include "pieces/abstract_piece.h"

namespace pieces {

struct step {
  int dc;
  int dr;
};

// Appends the piece to the enemy king's checker list when the cell holds that king.
void registerIfEnemyKing(abstractPiece& piece, const cell& reached);

}  // namespace pieces
