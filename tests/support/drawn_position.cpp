#include "tests/support/drawn_position.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "standard/legal_moves.h"

namespace standard::testing {

pieceGrid gridOf(const drawnBoard& rows) {
  pieceGrid grid{};
  for (int row = 0; row < BOARD_SIDE; ++row) {
    std::string squares(rows[row]);
    std::erase(squares, ' ');
    if (squares.size() != static_cast<std::size_t>(BOARD_SIDE)) {
      throw std::invalid_argument("a drawn row needs 8 squares: " + std::string(rows[row]));
    }
    std::copy_n(squares.begin(), BOARD_SIDE, grid[row].begin());
  }
  return grid;
}

position drawnPosition(const drawnBoard& rows, bool whiteToMove) {
  position game;
  game.board = gridOf(rows);
  game.whiteToMove = whiteToMove;
  return game;
}

square squareNamed(std::string_view name) {
  return {name[0] - 'a', BOARD_SIDE - (name[1] - '0')};
}

chessMove legalMove(const position& game, std::string_view from, std::string_view to) {
  for (const chessMove& move : legalMoves(game)) {
    if (move.from == squareNamed(from) && move.to == squareNamed(to) &&
        (move.promotion == EMPTY || move.promotion == QUEEN)) {
      return move;
    }
  }
  throw std::invalid_argument(std::string(from) + "-" + std::string(to) + " is not legal here");
}

}  // namespace standard::testing
