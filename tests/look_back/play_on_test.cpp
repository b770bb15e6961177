// The drags that play a kept game again up to a move, for playing on from there.
#include "look_back/play_on.h"

#include <gtest/gtest.h>

namespace look_back::testing {
namespace {

playedGame movesRead(const std::string& moves) {
  return readGame("[Event \"x\"]\n\n" + moves);
}

TEST(PlayOn, GivesOneDragAMoveWithCastlingAsTheKingsTwoSquareStep) {
  const playedGame game =
      movesRead("1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Nxe4 5. Re1 d5 6. Rxe4+ dxe4 1-0");
  const playOnMoves upToTheCastling = dragsToPlayOn(game, 7);
  EXPECT_EQ(upToTheCastling.refusal, "");
  EXPECT_EQ(upToTheCastling.drags, (std::vector<squareDrag>{{"e2", "e4"},
                                                            {"e7", "e5"},
                                                            {"g1", "f3"},
                                                            {"b8", "c6"},
                                                            {"f1", "c4"},
                                                            {"g8", "f6"},
                                                            {"e1", "g1"}}));
  EXPECT_EQ(dragsToPlayOn(game, game.plies()).drags.back(), (squareDrag{"d5", "e4"}));
  const playOnMoves fromTheStart = dragsToPlayOn(game, 0);
  EXPECT_EQ(fromTheStart.refusal, "");
  EXPECT_TRUE(fromTheStart.drags.empty());
}

struct refusalCase {
  const char* name;
  const char* text;
  std::size_t ply;
  const char* refusal;
};

void PrintTo(const refusalCase& c, std::ostream* out) {
  *out << c.name;
}

class refusal : public ::testing::TestWithParam<refusalCase> {};

TEST_P(refusal, RefusesWithOneLineWhatTheseRulesCannotPlay) {
  const refusalCase& c = GetParam();
  const playOnMoves moves = dragsToPlayOn(readGame(c.text), c.ply);
  EXPECT_EQ(moves.refusal, c.refusal);
  EXPECT_TRUE(moves.drags.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PlayOn, refusal,
    ::testing::Values(
        refusalCase{"after en passant", "1. e4 a6 2. e5 d5 3. exd6 Nc6 *", 5,
                    "cannot play on from here: move 5, exd6, takes en passant, which these rules "
                    "do not"},
        refusalCase{"after a promotion",
                    "1. h4 g5 2. hxg5 h6 3. gxh6 Bg7 4. hxg7 Nf6 5. gxh8=Q+ Ng8 *", 10,
                    "cannot play on from here: move 9, gxh8=Q+, promotes a pawn, which these "
                    "rules do not"},
        refusalCase{"past the moves read", "1. e4 e5 2. Ke3 *", 3,
                    "cannot play on from here: move 3 lies past the 2 moves read"},
        refusalCase{"a set-up position", "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n\n1. O-O *", 0,
                    "cannot play on from here: the game is not shown from its start"}));

TEST(PlayOn, AMoveBeforeEnPassantCanStillBePlayedOnFrom) {
  const playOnMoves moves = dragsToPlayOn(movesRead("1. e4 a6 2. e5 d5 3. exd6 *"), 4);
  EXPECT_EQ(moves.refusal, "");
  EXPECT_EQ(moves.drags.size(), 4u);
}

}  // namespace
}  // namespace look_back::testing
