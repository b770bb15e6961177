#include "tests/support/king_contact_openings.h"

#include <sstream>

#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

// In each the walking king is to move, one step short of the square beside the other king's
// castling landing.
const std::vector<kingContactOpening> OPENINGS{
    {"black king beside white's king-side castling",
     "e2-e3 f7-f5 f1-d3 e8-f7 g1-f3 f7-g6 b1-c3 g6-h5 a2-a4 h5-g4 b2-b4 f5-f4 c1-b2 d7-d5 "
     "g2-g3 g4-h3 b2-a3"},
    {"black king beside white's queen-side castling",
     "d2-d4 a7-a5 c1-f4 d7-d6 e2-e3 e7-e6 d1-g4 e8-d7 b1-d2 d7-c6 b2-b4 a5-b4 h2-h3 c6-b6 "
     "h3-h4 b6-a5 h4-h5 a5-a4 g2-g3 a4-a3 f2-f3"},
    {"white king beside black's king-side castling",
     "f2-f4 e7-e6 e1-f2 f8-d6 f2-g3 g8-f6 g3-h4 b8-c6 h4-g5 a7-a5 f4-f5 b7-b5 d2-d4 c8-b7 "
     "a2-a3 g7-g6 g5-h6 a5-a4"},
    {"white king beside black's queen-side castling",
     "a2-a4 d7-d5 d2-d3 c8-f5 e2-e3 e7-e6 e1-d2 d8-g5 d2-c3 b8-d7 h2-h3 b7-b5 a4-b5 h7-h6 "
     "c3-b3 h6-h5 b3-a4 h5-h4 a4-a5 g7-g6 a5-a6 f7-f6"},
};

}  // namespace

const std::vector<kingContactOpening>& kingContactOpenings() {
  return OPENINGS;
}

std::vector<oracle::move> movesOf(const kingContactOpening& opening) {
  std::vector<oracle::move> moves;
  std::istringstream words(opening.moves);
  // Each word is "e2-e4": a square, a dash, a square.
  for (std::string word; words >> word;) {
    moves.push_back({squareNamed(word.substr(0, 2)), squareNamed(word.substr(3, 2))});
  }
  return moves;
}

}  // namespace pieces::testing
