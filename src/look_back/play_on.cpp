#include "look_back/play_on.h"

#include "standard/notation.h"

namespace look_back {
namespace {

playOnMoves refused(std::string why) {
  return {{}, "cannot play on from here: " + std::move(why)};
}

std::string moveNamed(const playedGame& game, std::size_t index) {
  return "move " + std::to_string(index + 1) + ", " +
         standard::standardAlgebraic(game.positions[index], game.moves[index]) + ",";
}

}  // namespace

playOnMoves dragsToPlayOn(const playedGame& game, std::size_t ply) {
  if (game.stop == readingStop::setUpPosition || game.stop == readingStop::tooLong) {
    return refused("the game is not shown from its start");
  }
  if (ply > game.plies()) {
    return refused("move " + std::to_string(ply) + " lies past the " +
                   std::to_string(game.plies()) + " moves read");
  }
  playOnMoves made;
  for (std::size_t index = 0; index < ply; ++index) {
    const standard::chessMove& move = game.moves[index];
    if (move.enPassant)
      return refused(moveNamed(game, index) + " takes en passant, which these rules do not");
    if (move.promotion != standard::EMPTY) {
      return refused(moveNamed(game, index) + " promotes a pawn, which these rules do not");
    }
    made.drags.push_back({standard::squareName(move.from), standard::squareName(move.to)});
  }
  return made;
}

}  // namespace look_back
