// The move generator against the published move counts of well-known positions.
#include <gtest/gtest.h>

#include "drawn_games.h"

namespace record::testing {
namespace {

// Every sequence of legal moves `depth` plies long.
long pathsFrom(const position& game, int depth) {
  if (depth == 0) return 1;
  long paths = 0;
  for (const chessMove& move : legalMoves(game)) paths += pathsFrom(played(game, move), depth - 1);
  return paths;
}

// Castling both ways for both sides, pins, en passant two plies on, checks by every piece.
constexpr drawnBoard CROWDED_MIDDLE_GAME{
    "r . . . k . . r",  //
    "p . p p q p b .",  //
    "b n . . p n p .",  //
    ". . . P N . . .",  //
    ". p . . P . . .",  //
    ". . N . . Q . p",  //
    "P P P B B P P P",  //
    "R . . . K . . R",  //
};
// Kings on open lines, a pinned pawn that may not take en passant, discovered checks.
constexpr drawnBoard BARE_ENDGAME{
    ". . . . . . . .",  //
    ". . p . . . . .",  //
    ". . . p . . . .",  //
    "K P . . . . . r",  //
    ". R . . . p . k",  //
    ". . . . . . . .",  //
    ". . . . P . P .",  //
    ". . . . . . . .",  //
};

struct countCase {
  const char* name;
  drawnBoard board;
  std::vector<long> paths;  // for depths 1, 2, ...
};

void PrintTo(const countCase& c, std::ostream* out) {
  *out << c.name;
}

const countCase COUNT_CASES[] = {
    {"starting_position", STARTING_BOARD, {20, 400, 8902}},
    {"crowded_middle_game", CROWDED_MIDDLE_GAME, {48, 2039, 97862}},
    {"bare_endgame", BARE_ENDGAME, {14, 191, 2812}},
};

class LegalMoves : public ::testing::TestWithParam<countCase> {};

TEST_P(LegalMoves, CountAsPublishedToSeveralPlies) {
  const position game = drawnPosition(GetParam().board);
  for (std::size_t depth = 1; depth <= GetParam().paths.size(); ++depth) {
    EXPECT_EQ(pathsFrom(game, static_cast<int>(depth)), GetParam().paths[depth - 1])
        << "depth " << depth;
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, LegalMoves, ::testing::ValuesIn(COUNT_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LegalMoves, MateAndStalemateLeaveNone) {
  const position mated = drawnPosition(
      {
          ". . . . R . k .",  //
          ". . . . . p p p",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . K .",  //
      },
      false);
  EXPECT_TRUE(inCheck(mated));
  EXPECT_FALSE(hasLegalMove(mated));
  const position stalemated = drawnPosition(
      {
          "k . . . . . . .",  //
          ". . Q . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . . .",  //
          ". . . . . . K .",  //
      },
      false);
  EXPECT_FALSE(inCheck(stalemated));
  EXPECT_FALSE(hasLegalMove(stalemated));
}

}  // namespace
}  // namespace record::testing
