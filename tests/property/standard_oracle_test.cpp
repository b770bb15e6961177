// The oracle: standard chess through the game's square codes, and the castling the game's listed
// differences allow beyond it.
#include "tests/support/standard_oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/deliberate_differences.h"
#include "tests/support/fen_position.h"

namespace oracle {
namespace {

// A position written in the usual notation, in the game's square codes and back.
position written(const char* fen, bool whiteToMove = true) {
  return positionOf(codesOf(standard::testing::positionFromFen(fen).board), whiteToMove);
}

// The number of move sequences of the given length, a promotion counted once.
unsigned long sequences(const position& p, int depth) {
  const std::vector<move> moves = legalMoves(p);
  if (depth == 1) return moves.size();
  unsigned long count = 0;
  for (move m : moves) count += sequences(after(p, m, "queen"), depth - 1);
  return count;
}

struct countCase {
  const char* fen;
  std::vector<unsigned long> counts;  // for lengths 1, 2, ...
};

// Published counts of positions with castling, en passant, pins and discovered checks, which
// reach no promotion at these lengths: the codes, the squares and the move kinds come through.
TEST(StandardOracle, CountsTheKnownNumberOfMoveSequences) {
  const std::vector<countCase> cases{
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902}},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039}},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812}},
  };
  for (const countCase& c : cases) {
    const position p = written(c.fen);
    for (std::size_t depth = 1; depth <= c.counts.size(); ++depth) {
      EXPECT_EQ(sequences(p, static_cast<int>(depth)), c.counts[depth - 1])
          << c.fen << ", " << depth << " moves";
    }
  }
}

TEST(StandardOracle, APawnThatStaysOneOnTheLastRowStaysOne) {
  const position p = written("4k3/P7/8/8/8/8/8/4K3 w - -");
  EXPECT_EQ(boardOf(after(p, {{0, 1}, {0, 0}}, "pawn"))[0][0], "wpawn");
  EXPECT_EQ(boardOf(after(p, {{0, 1}, {0, 0}}, "queen"))[0][0], "wqueen");
}

struct castlingCase {
  const char* name;
  const char* fen;
  std::vector<move> history;  // played from the position first
  bool standard;              // standard chess lets white castle king side
  bool gameAllows;            // one of the game's listed differences covers it
};

constexpr move KING_SIDE_CASTLING{{4, 7}, {6, 7}};

// Castling past an attacked square or with a rook that has moved is the game's, not standard
// chess's; with a king that has moved, or beside the other king, it is neither.
TEST(StandardOracle, TheGameCastlesWhereOnlyItsListedDifferencesAllow) {
  const std::vector<castlingCase> cases{
      {"legal", "4k3/8/8/8/8/8/8/R3K2R w KQ -", {}, true, false},
      {"crossing an attacked square", "4k3/8/8/8/8/8/5r2/R3K2R w KQ -", {}, false, true},
      {"with a rook that moved",
       "4k3/8/8/8/8/8/8/R3K2R w KQ -",
       {{{7, 7}, {7, 6}}, {{4, 0}, {3, 0}}, {{7, 6}, {7, 7}}, {{3, 0}, {4, 0}}},
       false,
       true},
      {"with a king that moved",
       "4k3/8/8/8/8/8/8/R3K2R w KQ -",
       {{{4, 7}, {4, 6}}, {{4, 0}, {3, 0}}, {{4, 6}, {4, 7}}, {{3, 0}, {4, 0}}},
       false,
       false},
      {"beside the other king", "8/8/8/8/8/8/6k1/4K2R w K -", {}, false, false},
  };
  for (const castlingCase& c : cases) {
    position p = written(c.fen);
    for (move m : c.history) p = after(p, m, "queen");
    EXPECT_EQ(isLegal(p, KING_SIDE_CASTLING), c.standard) << c.name;
    EXPECT_EQ(differenceCovering(differenceKind::gameAllows, p, KING_SIDE_CASTLING) != nullptr,
              c.gameAllows)
        << c.name;
  }
  const position knightSquare = written("4k3/8/8/8/8/8/8/RN2K3 w Q -");
  EXPECT_FALSE(isLegal(knightSquare, {{4, 7}, {2, 7}}));
  EXPECT_NE(differenceCovering(differenceKind::gameAllows, knightSquare, {{4, 7}, {2, 7}}),
            nullptr);
}

}  // namespace
}  // namespace oracle
