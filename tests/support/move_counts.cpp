#include "tests/support/move_counts.h"

#include "standard/legal_moves.h"

namespace standard::testing {

unsigned long moveSequences(const position& game, int depth) {
  if (depth == 0) return 1;
  const std::vector<chessMove> moves = legalMoves(game);
  if (depth == 1) return moves.size();
  unsigned long sequences = 0;
  for (const chessMove& move : moves) sequences += moveSequences(played(game, move), depth - 1);
  return sequences;
}

}  // namespace standard::testing
