// The move generator against the published move counts of well-known positions: every sequence
// of legal moves so many plies long, counted.
#include "tests/support/move_counts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "standard/attacks.h"
#include "standard/legal_moves.h"
#include "tests/support/fen_position.h"

namespace standard::testing {
namespace {

struct countCase {
  const char* name;
  const char* fen;
  std::vector<unsigned long> sequences;  // for 1, 2, ... plies
};

void PrintTo(const countCase& c, std::ostream* out) {
  *out << c.name;
}

const countCase COUNT_CASES[] = {
    {"starting_position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902}},
    // Castling both ways for both sides, pins, en passant two plies on, checks by every piece.
    {"crowded_middle_game",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
     {48, 2039, 97862}},
    // Kings on open lines, a pinned pawn that may not take en passant, discovered checks.
    {"bare_endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
    // Promotions by capture and by step, to every kind, black's castling and en passant.
    {"promotions_and_castling",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
     {6, 264, 9467}},
    {"promotion_by_capture_and_castling_with_check",
     "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
     {44, 1486, 62379}},
    // A king and a pawn that can stalemate themselves.
    {"self_stalemate", "K1k5/8/P7/8/8/8/8/8 w - -", {0, 0, 0, 0, 0, 2217}},
    // A promotion that checks only as a knight.
    {"under_promotion_that_checks", "8/P1k5/K7/8/8/8/8/8 w - -", {0, 0, 0, 0, 0, 92683}},
    {"stalemate_and_mate_by_queen_and_knight", "8/8/2k5/5q2/5n2/8/5K2/8 b - -", {0, 0, 0, 23527}},
};

// Zero stands for a depth whose count is not published; only the others are counted.
void expectCounts(const countCase& c) {
  const position game = positionFromFen(c.fen);
  for (std::size_t plies = 1; plies <= c.sequences.size(); ++plies) {
    if (c.sequences[plies - 1] == 0) continue;
    EXPECT_EQ(moveSequences(game, static_cast<int>(plies)), c.sequences[plies - 1])
        << plies << " plies";
  }
}

class MoveCounts : public ::testing::TestWithParam<countCase> {};

TEST_P(MoveCounts, AsPublished) {
  expectCounts(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveCounts, ::testing::ValuesIn(COUNT_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

// Deeper counts, and positions built to catch one rule each: a longer run (README, "Longer
// runs"), since together they take some seconds even in an optimised build.
constexpr const char* DEEP_COUNTS_SETTING = "CHESS_DEEP_MOVE_COUNTS";

const countCase DEEP_COUNT_CASES[] = {
    {"starting_position",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
     {0, 0, 0, 197281, 4865609}},
    {"crowded_middle_game",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
     {0, 0, 0, 4085603}},
    {"bare_endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {0, 0, 0, 0, 674624, 11030083}},
    {"promotions_and_castling",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
     {0, 0, 0, 422333, 15833292}},
    {"promotion_by_capture_and_castling_with_check",
     "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
     {0, 0, 0, 2103487}},
    {"quiet_middle_game",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -",
     {46, 2079, 89890, 3894594}},
    {"en_passant_that_would_uncover_a_rook",
     "3k4/3p4/8/K1P4r/8/8/8/8 b - -",
     {0, 0, 0, 0, 0, 1134888}},
    {"en_passant_that_would_uncover_a_bishop",
     "8/8/4k3/8/2p5/8/B2P2K1/8 w - -",
     {0, 0, 0, 0, 0, 1015133}},
    {"en_passant_that_checks", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3", {0, 0, 0, 0, 0, 1440467}},
    {"king_side_castling_that_checks", "5k2/8/8/8/8/8/8/4K2R w K -", {0, 0, 0, 0, 0, 661072}},
    {"queen_side_castling_that_checks", "3k4/8/8/8/8/8/8/R3K3 w Q -", {0, 0, 0, 0, 0, 803711}},
    {"castling_rights_lost_to_captures",
     "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq -",
     {0, 0, 0, 1274206}},
    {"castling_prevented_by_attacks", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq -", {0, 0, 0, 1720476}},
    {"promotion_out_of_check", "2K2r2/4P3/8/8/8/8/8/3k4 w - -", {0, 0, 0, 0, 0, 3821001}},
    {"discovered_check", "8/8/1P2K3/8/2n5/1q6/8/5k2 b - -", {0, 0, 0, 0, 1004658}},
    {"promotion_that_checks", "4k3/1P6/8/8/8/8/K7/8 w - -", {0, 0, 0, 0, 0, 217342}},
    {"stalemate_and_mate_by_a_pawn", "8/k1P5/8/1K6/8/8/8/8 w - -", {0, 0, 0, 0, 0, 0, 567584}},
};

TEST(DeepMoveCounts, AsPublished) {
  if (std::getenv(DEEP_COUNTS_SETTING) == nullptr) {
    GTEST_SKIP() << "a longer run: set " << DEEP_COUNTS_SETTING << "=1";
  }
  for (const countCase& c : DEEP_COUNT_CASES) {
    SCOPED_TRACE(c.name);
    expectCounts(c);
  }
}

TEST(LegalMoves, MateAndStalemateLeaveNone) {
  const position mated = positionFromFen("4R1k1/5ppp/8/8/8/8/8/6K1 b - -");
  EXPECT_TRUE(inCheck(mated));
  EXPECT_FALSE(hasLegalMove(mated));
  const position stalemated = positionFromFen("k7/2Q5/8/8/8/8/8/6K1 b - -");
  EXPECT_FALSE(inCheck(stalemated));
  EXPECT_FALSE(hasLegalMove(stalemated));
}

}  // namespace
}  // namespace standard::testing
