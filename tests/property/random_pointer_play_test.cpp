#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/script_runner.h"
#include "replay/script_writer.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "tests/property/drop_checks.h"
#include "tests/property/random_pointer.h"
#include "tests/property/shell_game_state.h"
#include "tests/support/board_fixture.h"
#include "tests/support/king_contact_openings.h"
#include "tests/support/legality_checks.h"
#include "tests/support/play_tally.h"

namespace property {
namespace {

using pieces::abstractPiece;
using pieces::testing::playTally;
using pieces::testing::ruleState;

// A game is started afresh after this many drops, or sooner when it can go no further.
constexpr unsigned long DROPS_PER_GAME = 400;
// So many drops in a row without a move: every listed move is taken back, or none is left.
constexpr unsigned long DROPS_WITHOUT_MOVE = 150;
constexpr unsigned long BOUNDS_BLOCK = 100000;
// The plain build plays it all. Under the address sanitizer a drop costs eight times as much,
// and a third of the play still takes every path there to look for memory faults.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned long CI_DROPS = 30000;
#else
constexpr unsigned long CI_DROPS = BOUNDS_BLOCK;
#endif
// Every so many games opens with kings close to each other, and then its aimed drags often take
// the king, so that a castling king can land beside the other one.
constexpr unsigned long KING_CONTACT_GAME_EVERY = 3;
constexpr int KING_CONTACT_KING_PERCENT = 75;
// The least a run does in each 100,000 drops. Sixty runs of 10,000 drops averaged 6,618 moves,
// 556 captures, 231 checks answered, 5.0 castlings and 1,094 take-backs, and the fewest seen
// were 6,473, 514, 200, 0 and 921.
constexpr pieces::testing::tallyBounds BOUNDS{BOUNDS_BLOCK, {0, 50000, 4000, 1500, 10, 8000}};

unsigned long settingOr(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool sideToMoveHasNoListedMove() {
  for (const abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->isWhite == abstractPiece::whiteToMove() && !piece->possibleMove.empty()) {
      return false;
    }
  }
  return true;
}

// The square the pointer names when the piece is let go, if any.
std::optional<pieces::squareIndex> dropSquareOf(platform::point pointer) {
  const pieces::squareIndex s{pieces::countingIndex(pointer.x), pieces::countingIndex(pointer.y)};
  if (!pieces::onBoard(s)) return std::nullopt;
  return s;
}

struct tally {
  playTally play;
  unsigned long games = 0;
  unsigned long gamesWithoutMoves = 0;
};

// One game from the starting position; every drop is checked as it happens.
class checkedGame {
 public:
  explicit checkedGame(tally& counts) : counts_(counts), before_(gameState()) {
    pieces::setTraceStream(&trace_);
    shell::observeDrops([this](const shell::dropHeard& dropped) { check(dropped.piece); });
  }
  ~checkedGame() {
    shell::observeDrops({});
    pieces::setTraceStream(nullptr);
  }
  checkedGame(const checkedGame&) = delete;
  checkedGame& operator=(const checkedGame&) = delete;

  // Plays one script line, keeping it for the replay script.
  void play(const std::string& line) {
    script_.push_back(line);
    if (const auto error = replay::playLine(player_, line, static_cast<int>(script_.size()))) {
      problems_.push_back("the script line \"" + line + "\" is refused: " + error->problem);
    }
  }

  const std::vector<std::string>& problems() const { return problems_; }
  const std::vector<std::string>& script() const { return script_; }
  unsigned long drops() const { return drops_; }
  bool stuck() const {
    return dropsSinceMove_ >= DROPS_WITHOUT_MOVE ||
           (abstractPiece::whiteTurn > 0 && sideToMoveHasNoListedMove());
  }

 private:
  void check(const abstractPiece& dropped) {
    const ruleState after = gameState();
    const std::vector<std::string> trace = linesOf(trace_.str());
    if (problems_.empty()) {
      problems_ = dropProblems(before_, after, dropped, trace);
      const std::vector<std::string> illegal =
          referee_.judge(before_, after, dropped, *dropped.lastLocation,
                         dropSquareOf(shell::mouseLocation), trace);
      problems_.insert(problems_.end(), illegal.begin(), illegal.end());
      if (!problems_.empty())
        problems_.insert(problems_.begin(), "drop " + std::to_string(drops_ + 1) + " of the game");
    }
    ++drops_;
    ++dropsSinceMove_;
    counts_.play.add(referee_.lastOutcome());
    if (referee_.lastOutcome().committed) dropsSinceMove_ = 0;
    trace_.str("");
    before_ = after;
  }

  tally& counts_;
  const replay::headlessGame game_;
  replay::scriptedPlay player_;
  std::ostringstream trace_;
  ruleState before_;
  pieces::testing::legalityReferee referee_;
  std::vector<std::string> script_;
  std::vector<std::string> problems_;
  unsigned long drops_ = 0;
  unsigned long dropsSinceMove_ = 0;
};

// Writes the game's commands as a script for chess-replay and returns its path.
std::filesystem::path writeReplay(const std::vector<std::string>& script, unsigned long seed,
                                  unsigned long game) {
  const std::filesystem::path path = std::filesystem::absolute(
      "random_pointer_play_" + std::to_string(seed) + "_" + std::to_string(game) + ".replay");
  std::ofstream out(path);
  out << "# seed " << seed << ", game " << game << "\n";
  for (const std::string& line : script) out << line << "\n";
  return path;
}

// A king left in check unanswered makes every listed move of its side a problem; the first few
// tell the story.
constexpr std::size_t PROBLEMS_SHOWN = 8;

std::string joined(const std::vector<std::string>& problems) {
  std::string text;
  for (std::size_t i = 0; i < std::min(problems.size(), PROBLEMS_SHOWN); ++i) {
    text += "\n  " + problems[i];
  }
  if (problems.size() > PROBLEMS_SHOWN) {
    text += "\n  and " + std::to_string(problems.size() - PROBLEMS_SHOWN) + " more";
  }
  return text;
}

TEST(RandomPointerPlay, EveryDropThroughTheEventStepsLeavesTheRulesSound) {
  const unsigned long seed = settingOr("CHESS_RANDOM_SEED", std::random_device{}());
  const unsigned long drops = settingOr("CHESS_RANDOM_DROPS", CI_DROPS);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (CHESS_RANDOM_SEED replays it)");
  randomPointer random(seed);
  tally counts;
  while (counts.play.drops < drops) {
    ++counts.games;
    checkedGame game(counts);
    const bool kingContact = counts.games % KING_CONTACT_GAME_EVERY == 0;
    random.favourKing(kingContact ? KING_CONTACT_KING_PERCENT : 0);
    if (kingContact) {
      const auto& openings = pieces::testing::kingContactOpenings();
      const auto& opening = openings[counts.games / KING_CONTACT_GAME_EVERY % openings.size()];
      for (oracle::move m : pieces::testing::movesOf(opening)) {
        game.play(replay::scriptLineFor(replay::dragCommand{m.from, m.to}));
      }
    }
    while (game.drops() < DROPS_PER_GAME && counts.play.drops < drops && !game.stuck()) {
      for (const std::string& line : random.nextGesture()) game.play(line);
      if (!game.problems().empty()) {
        FAIL() << joined(game.problems()) << "\nafter " << counts.play.drops
               << " drops in all; the game's commands: chess-replay < "
               << writeReplay(game.script(), seed, counts.games).string();
      }
    }
    if (game.stuck()) ++counts.gamesWithoutMoves;
  }
  std::cout << "seed " << seed << ": " << counts.games << " games (" << counts.gamesWithoutMoves
            << " ended without a move left), " << counts.play << "\n";
  EXPECT_EQ(pieces::testing::shortfalls(counts.play, BOUNDS), std::vector<std::string>{});
}

}  // namespace
}  // namespace property
