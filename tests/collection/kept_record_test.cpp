// The record the game keeps: its result from the board first, then from how the players ended it.
#include "collection/kept_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/record/drawn_games.h"

namespace collection {
namespace {

using record::testing::boardsAfter;
using record::testing::traceOf;

// 2025-12-31 23:30:05 UTC, already the new year an hour east.
constexpr std::time_t STARTED = 1767223805;
constexpr const char* ONE_HOUR_EAST = "CET-1";
constexpr const char* GAME_ID = "00112233445566778899aabbccddeeff";

std::string keptAfter(const std::vector<std::string_view>& moves, gameEnding ending) {
  record::traceRecorder game;
  game.takeText(traceOf(boardsAfter(moves)).text);
  return keptRecord(game, ending, {STARTED, GAME_ID});
}

std::string moveTextOf(const std::string& pgn) {
  const std::size_t start = pgn.find("\n\n") + 2;
  return pgn.substr(start, pgn.size() - start - 2);
}

std::string tagOf(const std::string& pgn, const std::string& name) {
  const std::string open = "[" + name + " \"";
  const std::size_t at = pgn.find(open);
  if (at == std::string::npos) return "(none)";
  const std::size_t start = at + open.size();
  return pgn.substr(start, pgn.find('"', start) - start);
}

const std::vector<std::string_view> OPENING{"e2e4", "e7e5", "g1f3"};
const std::vector<std::string_view> FOOLS_MATE{"f2f3", "e7e5", "g2g4", "d8h4"};
const std::vector<std::string_view> STALEMATE{
    "e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6",
    "c7d7", "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"};

TEST(KeptRecord, TheBoardDecidesFirstThenTheWayTheGameEnded) {
  const struct {
    const char* name;
    const std::vector<std::string_view>& moves;
    std::size_t plies;
    gameEnding ending;
    const char* result;
    const char* ending_text;  // the move text after the last move
    const char* termination;
  } cases[] = {
      {"draw key", OPENING, 3, gameEnding::drawAgreed, "1/2-1/2",
       "{The players agreed a draw} 1/2-1/2", "normal"},
      {"black to move mated", OPENING, 3, gameEnding::mateDeclared, "1-0",
       "{The players declared black checkmated} 1-0", "normal"},
      {"white to move mated", OPENING, 2, gameEnding::mateDeclared, "0-1",
       "{The players declared white checkmated} 0-1", "normal"},
      {"window closed", OPENING, 3, gameEnding::leftUnfinished, "*", "Nf3 *", "unterminated"},
      {"saved in progress", OPENING, 3, gameEnding::interrupted, "*",
       "{The game was interrupted before it ended} *", "unterminated"},
      {"mate, then the draw key", FOOLS_MATE, 4, gameEnding::drawAgreed, "0-1", "Qh4# 0-1",
       "normal"},
      {"stalemate, then the checkmate key", STALEMATE, 19, gameEnding::mateDeclared, "1/2-1/2",
       "Qe6 1/2-1/2", "normal"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string_view> moves(c.moves.begin(), c.moves.begin() + c.plies);
    const std::string pgn = keptAfter(moves, c.ending);
    EXPECT_EQ(tagOf(pgn, "Result"), c.result) << c.name;
    EXPECT_EQ(tagOf(pgn, "Termination"), c.termination) << c.name;
    EXPECT_EQ(tagOf(pgn, "PlyCount"), std::to_string(c.plies)) << c.name;
    const std::string moveText = moveTextOf(pgn);
    EXPECT_TRUE(moveText.ends_with(c.ending_text)) << c.name << ": " << moveText;
  }
}

TEST(KeptRecord, TheDateAndTimeAreLocalAfterTheRosterAndInUniversalTimeThenTheGamesName) {
  const char* old = std::getenv("TZ");
  const std::string kept = old ? old : "";
  setenv("TZ", ONE_HOUR_EAST, 1);
  tzset();
  const std::string pgn = keptAfter(OPENING, gameEnding::drawAgreed);
  old ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
  tzset();
  EXPECT_EQ(pgn.substr(0, pgn.find("\n\n")),
            "[Event \"?\"]\n[Site \"?\"]\n[Date \"2026.01.01\"]\n[Round \"?\"]\n[White \"?\"]\n"
            "[Black \"?\"]\n[Result \"1/2-1/2\"]\n[Time \"00:30:05\"]\n[UTCDate \"2025.12.31\"]\n"
            "[UTCTime \"23:30:05\"]\n[PlyCount \"3\"]\n[Termination \"normal\"]\n"
            "[GameId \"00112233445566778899aabbccddeeff\"]");
}

TEST(KeptRecord, OnlyAGameWithAMoveThatStoodIsWorthKeeping) {
  record::traceRecorder game;
  const std::vector<record::pieceGrid> refused{
      record::testing::gridOf(record::testing::STARTING_BOARD)};
  game.takeText(traceOf(refused).text);
  EXPECT_FALSE(worthKeeping(game));
  game.takeText(traceOf(boardsAfter({"e2e4"})).text);
  EXPECT_TRUE(worthKeeping(game));
}

}  // namespace
}  // namespace collection
