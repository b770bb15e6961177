#include "standard_chess.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "deliberate_differences.h"

namespace oracle {
namespace {

const char* const KIND_OF_LETTER = "kqrbnp";
const std::array<const char*, 6> KINDS{"king", "queen", "rook", "bishop", "knight", "pawn"};

// The placement field of a position in the usual notation, rank 8 first, white in upper case.
pieces::boardGrid boardOf(std::string_view placement) {
  pieces::boardGrid board{};
  int row = 0;
  int column = 0;
  for (char c : placement) {
    if (c == '/') {
      ++row;
      column = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      column += c - '0';
    } else {
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto kind = std::string_view(KIND_OF_LETTER).find(lower);
      board[row][column++] = std::string(c == lower ? "b" : "w") + KINDS.at(kind);
    }
  }
  return board;
}

// The number of move sequences of the given length.
unsigned long perft(const position& p, int depth) {
  const std::vector<move> moves = legalMoves(p);
  if (depth == 1) return moves.size();
  unsigned long count = 0;
  for (move m : moves) count += perft(after(p, m, "queen"), depth - 1);
  return count;
}

struct perftCase {
  const char* placement;
  std::vector<unsigned long> counts;  // for lengths 1, 2, ...
};

// Published counts for positions that hold castling, en passant, pins and discovered checks;
// none of them reaches a promotion at these lengths, which this generator counts once.
TEST(StandardChess, CountsTheKnownNumberOfMoveSequences) {
  const std::vector<perftCase> cases{
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", {20, 400, 8902, 197281}},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", {48, 2039, 97862}},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8", {14, 191, 2812, 43238}},
  };
  for (const perftCase& c : cases) {
    const position p = positionOf(boardOf(c.placement), true);
    for (std::size_t depth = 1; depth <= c.counts.size(); ++depth) {
      EXPECT_EQ(perft(p, static_cast<int>(depth)), c.counts[depth - 1])
          << c.placement << ", " << depth << " moves";
    }
  }
}

// Castling past an attacked square or an occupied b1 is the game's, not standard chess's; landing
// beside the other king is neither.
TEST(StandardChess, TheGameCastlesWhereOnlyItsListedDifferencesAllow) {
  const position crossing = positionOf(boardOf("4k3/8/8/8/8/8/5r2/R3K2R"), true);
  EXPECT_FALSE(isLegal(crossing, {{4, 7}, {6, 7}}));
  EXPECT_NE(differenceCovering(differenceKind::gameAllows, crossing, {{4, 7}, {6, 7}}), nullptr);
  const position knightSquare = positionOf(boardOf("4k3/8/8/8/8/8/8/RN2K3"), true);
  EXPECT_FALSE(isLegal(knightSquare, {{4, 7}, {2, 7}}));
  EXPECT_NE(differenceCovering(differenceKind::gameAllows, knightSquare, {{4, 7}, {2, 7}}),
            nullptr);
  const position besideKing = positionOf(boardOf("8/8/8/8/8/8/6k1/4K2R"), true);
  EXPECT_FALSE(isLegal(besideKing, {{4, 7}, {6, 7}}));
  EXPECT_EQ(differenceCovering(differenceKind::gameAllows, besideKing, {{4, 7}, {6, 7}}), nullptr);
}

}  // namespace
}  // namespace oracle
