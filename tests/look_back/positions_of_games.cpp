// Writes every game of a collection as the look-back reads it, the newest first, for the test
// that holds it against another PGN reader: for each game a line
//   game PLIES STOP [WORD]
// then one line for the position after each ply, in the first four fields of FEN.
//
//   positions_of_games COLLECTION
#include <iostream>
#include <string>

#include "look_back/kept_games.h"

namespace {

constexpr int USAGE_STATUS = 2;
constexpr int REFUSED_STATUS = 1;

const char* stopName(look_back::readingStop stop) {
  switch (stop) {
    case look_back::readingStop::none:
      return "none";
    case look_back::readingStop::cutShort:
      return "cutShort";
    case look_back::readingStop::unreadableMove:
      return "unreadableMove";
    case look_back::readingStop::refusedMove:
      return "refusedMove";
    case look_back::readingStop::tooManyPlies:
      return "tooManyPlies";
    case look_back::readingStop::setUpPosition:
      return "setUpPosition";
    case look_back::readingStop::tooLong:
      return "tooLong";
  }
  return "?";
}

std::string placement(const standard::pieceGrid& board) {
  std::string text;
  for (int row = 0; row < standard::BOARD_SIDE; ++row) {
    int empty = 0;
    for (const char piece : board[row]) {
      if (piece == standard::EMPTY) {
        ++empty;
        continue;
      }
      if (empty > 0) text += std::to_string(empty);
      empty = 0;
      text += piece;
    }
    if (empty > 0) text += std::to_string(empty);
    if (row + 1 < standard::BOARD_SIDE) text += '/';
  }
  return text;
}

std::string castlingField(const standard::position& game) {
  std::string text;
  const char letters[] = {'K', 'Q', 'k', 'q'};
  for (std::size_t right = 0; right < game.castling.size(); ++right) {
    if (game.castling[right]) text += letters[right];
  }
  return text.empty() ? "-" : text;
}

std::string fen(const standard::position& game) {
  return placement(game.board) + (game.whiteToMove ? " w " : " b ") + castlingField(game) + " " +
         (game.enPassantTarget ? standard::squareName(*game.enPassantTarget) : "-");
}

void writeGame(const look_back::playedGame& game) {
  std::cout << "game " << game.plies() << " " << stopName(game.stop);
  if (!game.stopWord.empty()) std::cout << " " << game.stopWord;
  std::cout << "\n";
  for (std::size_t ply = 1; ply <= game.plies(); ++ply)
    std::cout << fen(game.positions[ply]) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: positions_of_games COLLECTION\n";
    return USAGE_STATUS;
  }
  look_back::openedCollection opened = look_back::keptGames::open(argv[1]);
  if (!opened.games) {
    std::cerr << opened.line << "\n";
    return REFUSED_STATUS;
  }
  do {
    writeGame(opened.games->shown());
  } while (opened.games->stepOlder());
  return 0;
}
