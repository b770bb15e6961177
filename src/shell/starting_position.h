// The starting position: the board's square codes and the 32 pieces in creation order.
#pragma once

namespace shell {

// Fills chessBoard, creates the pieces from blackPieces and whitePieces (which must hold at
// least six images each) into the named handles and the pawn maps, and fills the back-rank
// lists. The creation order is the registry order every rule depends on.
void setUpStartingPosition();
// Back to the starting position with fresh pieces and fresh rules' state, as start-up left them.
void restartPosition();

}  // namespace shell
