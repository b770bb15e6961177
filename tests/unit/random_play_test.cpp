#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "pieces/square_math.h"
#include "tests/support/board_fixture.h"
#include "tests/support/king_contact_openings.h"
#include "tests/support/legality_checks.h"
#include "tests/support/play_tally.h"
#include "tests/support/rule_invariants.h"

namespace pieces::testing {
namespace {

constexpr unsigned long CI_DROPS = 20000;
constexpr int DROPS_PER_GAME = 400;
// Every so many games opens with kings close to each other, and then often drags the king.
constexpr unsigned long KING_CONTACT_GAME_EVERY = 3;
constexpr int KING_CONTACT_KING_PERCENT = 75;
constexpr int ALL = 100;  // percent
// A favoured king drag goes to a castling target this often, when one is listed.
constexpr int CASTLING_PERCENT = 50;
constexpr int CASTLING_STEP = 2;
// The least a run does in each 20,000 drops. A hundred runs of 10,000 drops averaged 3,514
// moves, 355 captures, 101 checks answered, 5.3 castlings and 758 take-backs, and the fewest
// seen were 3,199, 311, 78, 2 and 641.
constexpr tallyBounds BOUNDS{CI_DROPS, {0, 4000, 400, 100, 1, 800}};

unsigned long settingOr(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

std::string squareName(int column, int row) {
  return {static_cast<char>('a' + column), static_cast<char>('0' + ROWS - row)};
}

targetPoint centreOf(squareIndex s) {
  return {SIZE * s.column + HALF_SIZE, SIZE * s.row + HALF_SIZE};
}

class randomDrops {
 public:
  explicit randomDrops(unsigned long seed) : random_(seed) {}

  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  void favourKing(int percent) { kingPercent_ = percent; }

  // A pixel of the square, its first and last pixels and the window edge included.
  int pixelIn(int index) {
    const int pick = below(10);
    if (pick == 0) return index * SIZE;
    if (pick == 1) return index * SIZE + SIZE - 1;
    if (pick == 2 && index == 0) return 0;
    return index * SIZE + below(SIZE);
  }

  // Mostly a piece of the side to move, so that games go on.
  std::string from() {
    const king* own = findKing(abstractPiece::whiteToMove());
    if (own != nullptr && below(ALL) < kingPercent_) return squareName(own->index_x, own->index_y);
    std::vector<abstractPiece*> pieces;
    for (abstractPiece* piece : abstractPiece::amountOfPieces) {
      if (piece->isWhite == abstractPiece::whiteToMove()) pieces.push_back(piece);
    }
    if (below(5) == 0 || pieces.empty()) return squareName(below(COLS), below(ROWS));
    const abstractPiece* piece = pieces[below(static_cast<int>(pieces.size()))];
    return squareName(piece->index_x, piece->index_y);
  }

  // Mostly a square in the piece's list, so that moves are made; a favoured king often castles.
  targetPoint to(const boardFixture& game, const std::string& fromName) {
    const abstractPiece* piece = game.at(fromName);
    if (piece != nullptr && piece->isKind(pieceKind::king) && kingPercent_ > 0 &&
        below(ALL) < CASTLING_PERCENT) {
      for (targetPoint t : piece->possibleMove) {
        const squareIndex s = squareOf(t);
        if (std::abs(s.column - piece->index_x) == CASTLING_STEP) return centreOf(s);
      }
    }
    if (piece != nullptr && !piece->possibleMove.empty() && below(3) != 0) {
      const targetPoint t =
          piece->possibleMove[below(static_cast<int>(piece->possibleMove.size()))];
      return {pixelIn(t.x / SIZE), pixelIn(t.y / SIZE)};
    }
    return {pixelIn(below(COLS)), pixelIn(below(ROWS))};
  }

 private:
  std::mt19937_64 random_;
  int kingPercent_ = 0;
};

// One game, every drop checked as it happens.
class checkedGame {
 public:
  explicit checkedGame(playTally& tally) : tally_(tally) {}

  void dragToPixel(const std::string& fromName, targetPoint pointer) {
    const ruleState before = game_.state();
    game_.clearTrace();
    game_.dragToPixel(fromName, pointer.x, pointer.y);
    const abstractPiece* mover = game_.lastDropped();
    if (mover == nullptr) return;
    ++drops_;
    const ruleState after = game_.state();
    problems_ = boardProblems(game_.chessBoard);
    if (after.whiteTurn == before.whiteTurn) {
      if (withoutListOf(after, mover) != withoutListOf(before, mover)) {
        problems_.push_back("the refused drop changed the rule state");
      }
    } else if (std::string problem = moverKingProblem(game_.chessBoard); !problem.empty()) {
      problems_.push_back(problem);
    }
    const std::vector<std::string> lines = game_.traceLines();
    const squareIndex dropSquare{countingIndex(pointer.x), countingIndex(pointer.y)};
    const std::vector<std::string> illegal =
        referee_.judge(before, after, *mover, *mover->lastLocation,
                       onBoard(dropSquare) ? std::optional(dropSquare) : std::nullopt, lines);
    problems_.insert(problems_.end(), illegal.begin(), illegal.end());
    tally_.add(referee_.lastOutcome());
  }

  void drag(squareIndex from, squareIndex to) {
    dragToPixel(squareName(from.column, from.row), centreOf(to));
  }

  const boardFixture& board() const { return game_; }
  const std::vector<std::string>& problems() const { return problems_; }
  int drops() const { return drops_; }

 private:
  boardFixture game_;
  legalityReferee referee_;
  playTally& tally_;
  std::vector<std::string> problems_;
  int drops_ = 0;
};

TEST(RandomPlay, EveryDropIsLegalKeepsTheBoardSoundAndTheRunReallyPlays) {
  const unsigned long seed = settingOr("CHESS_RANDOM_SEED", std::random_device{}());
  const unsigned long drops = settingOr("CHESS_RANDOM_DROPS", CI_DROPS);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (CHESS_RANDOM_SEED replays it)");
  randomDrops random(seed);
  playTally tally;
  for (unsigned long games = 1; tally.drops < drops; ++games) {
    checkedGame game(tally);
    const bool kingContact = games % KING_CONTACT_GAME_EVERY == 0;
    random.favourKing(kingContact ? KING_CONTACT_KING_PERCENT : 0);
    if (kingContact) {
      const auto& openings = kingContactOpenings();
      for (oracle::move m : movesOf(openings[games / KING_CONTACT_GAME_EVERY % openings.size()])) {
        game.drag(m.from, m.to);
        ASSERT_EQ(game.problems(), std::vector<std::string>{}) << "game " << games;
      }
    }
    while (game.drops() < DROPS_PER_GAME && tally.drops < drops) {
      const std::string fromName = random.from();
      game.dragToPixel(fromName, random.to(game.board(), fromName));
      ASSERT_EQ(game.problems(), std::vector<std::string>{})
          << "game " << games << ", drop " << game.drops() << " of the game, after " << tally.drops
          << " drops in all";
    }
  }
  std::cout << "seed " << seed << ": " << tally << "\n";
  EXPECT_EQ(shortfalls(tally, BOUNDS), std::vector<std::string>{});
}

}  // namespace
}  // namespace pieces::testing
