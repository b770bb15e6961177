// A game's text played through standard chess: its positions, where it stops and why.
#include "look_back/played_game.h"

#include <gtest/gtest.h>

#include "tests/support/drawn_position.h"
#include "tests/support/fen_position.h"

namespace look_back::testing {
namespace {

using standard::testing::drawnBoard;
using standard::testing::gridOf;
using standard::testing::positionFromFen;

constexpr const char* TAGS = "[Event \"x\"]\n[Date \"2026.03.01\"]\n\n";

playedGame gameOf(const std::string& moves) {
  return readGame(std::string(TAGS) + moves);
}

// Promotions to a knight, a queen and a rook, and en passant by both sides.
constexpr const char* PROMOTIONS_AND_EN_PASSANT =
    "1. a4 h5 2. a5 b5 3. axb6 h4 4. g4 hxg3 5. bxa7 gxh2 6. axb8=N hxg1=Q 7. Rxh8 Qxf1+ 8. Kxf1 "
    "*";
constexpr drawnBoard AFTER_THEM{
    "r N b q k b n R",  //
    ". . p p p p p .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". P P P P P . .",  //
    "R N B Q . K . .",  //
};

TEST(PlayedGame, PlaysEveryMoveFromTheStartingPosition) {
  const playedGame game = gameOf(PROMOTIONS_AND_EN_PASSANT);
  EXPECT_EQ(game.stop, readingStop::none);
  EXPECT_EQ(game.result, "*");
  ASSERT_EQ(game.plies(), 15u);
  ASSERT_EQ(game.positions.size(), 16u);
  EXPECT_EQ(game.positions.front(), standard::startingPosition());
  EXPECT_EQ(game.positions.back().board, gridOf(AFTER_THEM));
  EXPECT_FALSE(game.positions.back().whiteToMove);
  EXPECT_TRUE(game.moves[4].enPassant);  // axb6
  EXPECT_TRUE(game.moves[7].enPassant);  // hxg3
  EXPECT_EQ(game.moves[10].promotion, standard::KNIGHT);
  EXPECT_EQ(game.moves[11].promotion, standard::QUEEN);
  EXPECT_EQ(game.tag("Date"), "2026.03.01");
}

struct spellingCase {
  const char* name;
  const char* moves;
  const char* fen;  // the position after them: placement, side, castling, en passant
};

void PrintTo(const spellingCase& c, std::ostream* out) {
  *out << c.name;
}

class spelling : public ::testing::TestWithParam<spellingCase> {};

TEST_P(spelling, ReadsTheMovesAsOtherProgramsWriteThem) {
  const playedGame game = gameOf(GetParam().moves);
  EXPECT_EQ(game.stop, readingStop::none) << whereItStops(game);
  EXPECT_EQ(game.positions.back(), positionFromFen(GetParam().fen));
}

INSTANTIATE_TEST_SUITE_P(
    PlayedGame, spelling,
    ::testing::Values(
        spellingCase{"castling with zeros, a check without its sign",
                     "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. 0-0 Bc5 5. Bxf7 Kxf7 *",
                     "r1bq3r/pppp1kpp/2n2n2/2b1p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 w - -"},
        spellingCase{"long castling with zeros, a sign where there is no check",
                     "1. d4 d5 2. Nc3+ Nc6 3. Bf4 Bf5 4. Qd2 Qd7 5. 0-0-0 0-0-0# *",
                     "2kr1bnr/pppqpppp/2n5/3p1b2/3P1B2/2N5/PPPQPPPP/2KR1BNR w - -"},
        spellingCase{"a promotion without its equals sign, marks after the moves",
                     "1. h4 g5 2. hxg5 h6 3. gxh6!? Bg7?? 4. hxg7! Nf6 5. gxh8Q+ Ng8 6. Qxg8+! *",
                     "rnbqk1Q1/pppppp2/8/8/8/8/PPPPPPP1/RNBQKBNR b KQq -"},
        spellingCase{"a mate signed as a check", "1. f3 e5 2. g4 Qh4+ *",
                     "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -"},
        spellingCase{"en passant marked", "1. e4 a6 2. e5 d5 3. exd6 e.p. *",
                     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq -"}));

struct stopCase {
  const char* name;
  const char* moves;
  readingStop stop;
  std::size_t plies;
  const char* word;
  const char* where;  // whereItStops
};

void PrintTo(const stopCase& c, std::ostream* out) {
  *out << c.name;
}

class stops : public ::testing::TestWithParam<stopCase> {};

TEST_P(stops, ShowsTheGameUpToWhereItStopsAndSaysWhy) {
  const stopCase& c = GetParam();
  const playedGame game = gameOf(c.moves);
  EXPECT_EQ(game.stop, c.stop);
  EXPECT_EQ(game.plies(), c.plies);
  EXPECT_EQ(game.positions.size(), c.plies + 1);
  EXPECT_EQ(game.stopWord, c.word);
  EXPECT_EQ(whereItStops(game), c.where);
}

INSTANTIATE_TEST_SUITE_P(
    PlayedGame, stops,
    ::testing::Values(
        stopCase{"a move standard chess does not allow", "1. e4 e5 2. Ke3 Nc6 *",
                 readingStop::refusedMove, 2, "Ke3", "move 3, Ke3, is not allowed in its position"},
        stopCase{"a word that is no move", "1. e4 e5 2. Zz9 Nc6 *", readingStop::unreadableMove, 2,
                 "Zz9", "move 3, \"Zz9\", is not a move standard chess can read"},
        stopCase{"a null move", "1. e4 -- 2. d4 *", readingStop::unreadableMove, 1, "--",
                 "move 2, \"--\", is not a move standard chess can read"},
        stopCase{"a move the text cuts", "1. e4 e5 2. Nf", readingStop::cutShort, 2, "Nf",
                 "the record is cut short after move 2"},
        stopCase{"no result", "1. e4 e5 2. Nf3", readingStop::cutShort, 3, "",
                 "the record is cut short after move 3"},
        stopCase{"a long word is named in part", "1. e4 abcdefghijklmnopqrstuvwxyz0123456789 *",
                 readingStop::unreadableMove, 1, "abcdefghijklmnopqrstuvwx…",
                 "move 2, \"abcdefghijklmnopqrstuvwx…\", is not a move standard chess can read"}));

TEST(PlayedGame, AGameSetUpFromAPositionIsNotReadButTheStartingPositionIsNoSetUp) {
  const playedGame setUp =
      readGame("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n\n1. O-O Kd7 1-0\n");
  EXPECT_EQ(setUp.stop, readingStop::setUpPosition);
  EXPECT_EQ(setUp.plies(), 0u);
  ASSERT_EQ(setUp.positions.size(), 1u);
  EXPECT_EQ(setUp.positions[0].board, gridOf({"........", "........", "........", "........",
                                              "........", "........", "........", "........"}));
  EXPECT_EQ(setUp.tag("SetUp"), "1");

  const playedGame fromTheStart = readGame(
      "[SetUp \"1\"]\n[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n\n"
      "1. e4 *\n");
  EXPECT_EQ(fromTheStart.stop, readingStop::none);
  EXPECT_EQ(fromTheStart.plies(), 1u);
}

TEST(PlayedGame, AGameLongerThanAnyGameCanBeIsReadUpToTheLimit) {
  std::string moves;
  for (std::size_t ply = 0; ply < PLY_LIMIT + 4; ply += 4) moves += "Nf3 Nf6 Ng1 Ng8 ";
  const playedGame game = gameOf(moves + "*");
  EXPECT_EQ(game.stop, readingStop::tooManyPlies);
  EXPECT_EQ(game.plies(), PLY_LIMIT);
  EXPECT_EQ(game.positions.back(), standard::startingPosition());
}

}  // namespace
}  // namespace look_back::testing
