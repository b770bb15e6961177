#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "board_fixture.h"
#include "rule_invariants.h"

namespace pieces::testing {
namespace {

unsigned long settingOr(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

std::string squareName(int column, int row) {
  return {static_cast<char>('a' + column), static_cast<char>('0' + ROWS - row)};
}

class randomDrops {
 public:
  explicit randomDrops(unsigned long seed) : random_(seed) {}

  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  // A pixel of the square, its first and last pixels and the window edge included.
  int pixelIn(int index) {
    const int pick = below(10);
    if (pick == 0) return index * SIZE;
    if (pick == 1) return index * SIZE + SIZE - 1;
    if (pick == 2 && index == 0) return 0;
    return index * SIZE + below(SIZE);
  }

  // Mostly a piece of the side to move, so that games go on.
  std::string from(const boardFixture& game) {
    std::vector<abstractPiece*> own;
    for (abstractPiece* piece : abstractPiece::amountOfPieces) {
      if (piece->isWhite == abstractPiece::whiteToMove()) own.push_back(piece);
    }
    if (below(5) == 0 || own.empty()) return squareName(below(COLS), below(ROWS));
    const abstractPiece* piece = own[below(static_cast<int>(own.size()))];
    (void)game;
    return squareName(piece->index_x, piece->index_y);
  }

  // Mostly a square in the piece's list, so that moves are made.
  targetPoint to(const boardFixture& game, const std::string& fromName) {
    const abstractPiece* piece = game.at(fromName);
    if (piece != nullptr && !piece->possibleMove.empty() && below(3) != 0) {
      const targetPoint t =
          piece->possibleMove[below(static_cast<int>(piece->possibleMove.size()))];
      return {pixelIn(t.x / SIZE), pixelIn(t.y / SIZE)};
    }
    return {pixelIn(below(COLS)), pixelIn(below(ROWS))};
  }

 private:
  std::mt19937_64 random_;
};

TEST(RandomPlay, EveryDropKeepsTheBoardSoundAndNoKingIsLeftAttacked) {
  const unsigned long seed = settingOr("CHESS_RANDOM_SEED", std::random_device{}());
  const unsigned long drops = settingOr("CHESS_RANDOM_DROPS", 20000);
  constexpr int DROPS_PER_GAME = 400;
  SCOPED_TRACE("seed " + std::to_string(seed));
  randomDrops random(seed);
  unsigned long played = 0;
  unsigned long commits = 0;
  unsigned long checks = 0;
  unsigned long takeBacks = 0;
  while (played < drops) {
    boardFixture game;
    for (int i = 0; i < DROPS_PER_GAME && played < drops; ++i, ++played) {
      const std::string fromName = random.from(game);
      const targetPoint pointer = random.to(game, fromName);
      const ruleState before = game.state();
      game.clearTrace();
      game.dragToPixel(fromName, pointer.x, pointer.y);
      const abstractPiece* mover = game.lastDropped();
      const std::vector<std::string> problems = boardProblems(game.chessBoard);
      ASSERT_TRUE(problems.empty()) << "drop " << played << ": " << problems.front();
      if (abstractPiece::whiteTurn == before.whiteTurn) {
        ASSERT_EQ(withoutListOf(game.state(), mover), withoutListOf(before, mover))
            << "drop " << played;
      } else {
        ASSERT_EQ(moverKingProblem(game.chessBoard), "") << "drop " << played;
        ++commits;
      }
      const std::string trace = game.trace();
      if (trace.find("pinned ") != std::string::npos) ++takeBacks;
      if (trace.find(" Check\n") != std::string::npos ||
          trace.find("\nRun\n") != std::string::npos) {
        ++checks;
      }
      if (mover != nullptr) {
        const std::vector<std::string> lines = game.traceLines();
        ASSERT_GE(lines.size(), 27u);
        ASSERT_EQ(lines[lines.size() - 27], "") << "drop " << played;
      }
    }
  }
  std::cout << "seed " << seed << ": " << played << " drops, " << commits << " moves, " << checks
            << " answered checks, " << takeBacks << " exposing moves taken back\n";
}

}  // namespace
}  // namespace pieces::testing
