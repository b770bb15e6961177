// The game screen's picture: the squares and the pieces, into window.
#pragma once

namespace shell {

// Paints the 64 squares, white where row and column are both even or both odd, then the pieces.
void drawBoard();
// Paints the 64 squares alone.
void drawSquares();
// Draws the visible pieces: bbackrank, bpawns, wbackrank, wpawns, each in its order, so a
// piece later in that order covers an earlier one.
void setUpPieces();

}  // namespace shell
