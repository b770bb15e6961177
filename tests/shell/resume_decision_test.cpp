// Which game left unfinished the title screen offers, and whether it is resumed: its drops played
// back through the rules as they were played, each a drop and the trace the same to the byte.
// Every refusal, without a window.
#include "shell/resume_decision.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "collection/collection_paths.h"
#include "collection/game_keeper.h"
#include "collection/record_text.h"
#include "pieces/trace.h"
#include "replay/scripted_play.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/board_fixture.h"

namespace shell::testing {
namespace {

using drag = std::pair<const char*, const char*>;

// A refused drop, then 1. e4 e5 2. Nf3: the refused one must be played back too.
const std::vector<drag> OPENING{{"e2", "e5"}, {"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}};
constexpr std::size_t OPENING_PLIES = 3;
constexpr const char* RESUMED = "";

class ResumeDecision : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/chess-resume-decision-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    collection_ = folder_ / "games.pgn";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Plays the drags as the game does, with a keeper that keeps every drop, and leaves the game
  // unfinished; the board and the trace it left.
  std::pair<pieces::boardGrid, std::string> leaveUnfinished(const std::vector<drag>& drags) {
    const shellGame game;
    std::ostringstream trace;
    pieces::setTraceStream(&trace);
    collection::gameKeeper keeper(collection_,
                                  [](const std::string& line) { ADD_FAILURE() << line; });
    std::string all;
    observeDrops([&](const dropHeard& drop) {
      keeper.queueDrop(dropWords(drop.pointer), trace.str());
      all += trace.str();
      trace.str("");
    });
    replay::scriptedPlay player;
    for (const auto& [from, to] : drags) {
      player.drag(pieces::testing::squareNamed(from), pieces::testing::squareNamed(to));
    }
    observeDrops({});
    EXPECT_TRUE(keeper.finish(collection::gameEnding::leftUnfinished));
    const pieces::boardGrid board = chessBoard;
    pieces::setTraceStream(nullptr);
    return {board, all};
  }

  // The one game in progress beside the collection.
  std::filesystem::path leftFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::optional<collection::inProgressPart> part =
          collection::inProgressPartOf(collection_, entry.path());
      if (part && part->what == collection::inProgressPart::kind::save) return entry.path();
    }
    return {};
  }
  std::string saved() const {
    std::ifstream file(leftFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  void resave(const std::string& text) const {
    std::ofstream(leftFile(), std::ios::binary | std::ios::trunc) << text;
  }
  collection::leftOver claimed() const {
    collection::leftOvers found = collection::claimLeftOvers(collection_);
    EXPECT_EQ(found.games.size(), 1u);
    return std::move(found.games.front());
  }

  std::filesystem::path folder_;
  std::filesystem::path collection_;
};

// The text with its first `what` replaced by `by`.
std::string replaced(std::string text, const std::string& what, const std::string& by) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

TEST_F(ResumeDecision, AGameLeftUnfinishedPlaysBackToTheBoardItLeftWithTheTraceItWrote) {
  const auto [board, trace] = leaveUnfinished(OPENING);
  const collection::leftOver game = claimed();
  const shellGame fresh;
  const resumeVerdict verdict = playBackLeftOver(game, std::nullopt);
  EXPECT_EQ(verdict.refusal, "");
  std::string playedBack;
  for (const playedBackEntry& entry : verdict.entries) playedBack += entry.trace;
  EXPECT_EQ(playedBack, trace);
  EXPECT_EQ(verdict.entries.size(), OPENING.size());
  EXPECT_EQ(chessBoard, board);
}

TEST_F(ResumeDecision, EveryGameThatDoesNotPlayBackAsItWasPlayedIsRefusedWithWhy) {
  const struct {
    const char* name;
    std::string (*edit)(const std::string& saved);
    std::optional<std::size_t> pliesKept;
    const char* refusal;
  } cases[] = {
      {"drops cut before their end",
       [](const std::string& text) { return text.substr(0, text.rfind("%end")); }, std::nullopt,
       "its drops are cut or not of this program"},
      {"a drop of another program's words",
       [](const std::string& text) { return replaced(text, "%drop ", "%drop 1 2 3\n%drop "); },
       std::nullopt, "its drops are cut or not of this program"},
      {"a drop in words no drop has",
       [](const std::string& text) { return replaced(text, "%drop ", "%drop x"); }, std::nullopt,
       "a drop it keeps is not one of this program's"},
      // Picked up, dragged and let go on e4, empty at the start.
      {"a drop that picks up nothing",
       [](const std::string& text) {
         const std::size_t drop = text.find("%drop ");
         std::string changed = text;
         return changed.replace(drop, text.find('\n', drop) - drop,
                                "%drop 337 337 337 337 337 337");
       },
       std::nullopt, "a drop it keeps picks up no piece"},
      {"another trace than the one kept",
       [](const std::string& text) {
         const std::size_t end = text.rfind("%end ");
         const std::size_t hash = text.rfind(' ', text.rfind(' ') - 1) + 1;
         EXPECT_GT(hash, end);
         std::string changed = text;
         changed[hash] = changed[hash] == '1' ? '2' : '1';
         return changed;
       },
       std::nullopt, "played again, its drops write another trace"},
      {"a game the players ended",
       [](const std::string& text) {
         return replaced(text, "[Result \"*\"]", "[Result \"1/2-1/2\"]");
       },
       std::nullopt, "the players ended it"},
      {"a game the collection holds whole", [](const std::string& text) { return text; },
       OPENING_PLIES, "the collection holds it already"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    leaveUnfinished(OPENING);
    resave(c.edit(saved()));
    const collection::leftOver game = claimed();
    const shellGame fresh;
    EXPECT_EQ(playBackLeftOver(game, c.pliesKept).refusal, c.refusal);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
  }
}

TEST_F(ResumeDecision, AGameTheCollectionHoldsFewerMovesOfIsResumed) {
  leaveUnfinished(OPENING);
  const collection::leftOver game = claimed();
  const shellGame fresh;
  EXPECT_EQ(playBackLeftOver(game, OPENING_PLIES - 1).refusal, "");
}

// Only the game left last is offered, and only if it can be played on; an older one never.
TEST_F(ResumeDecision, TheNewestGameLeftOverIsOfferedIfItCanBePlayedOn) {
  const struct {
    const char* name;
    std::string (*newest)(const std::string& saved);
    bool offered;
    const char* why;
  } cases[] = {
      {"left unfinished", [](const std::string& text) { return text; }, true, ""},
      {"ended by the players",
       [](const std::string& text) {
         return replaced(text, "[Result \"*\"]", "[Result \"1/2-1/2\"]");
       },
       false, ""},
      {"saved before drops were kept",
       [](const std::string& text) { return text.substr(0, text.find("%chess-drops")); }, false,
       ""},
      {"its drops cut", [](const std::string& text) { return text.substr(0, text.size() - 3); },
       false, "its drops are cut or not of this program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    leaveUnfinished({{"d2", "d4"}});
    const std::filesystem::path older = leftFile();
    std::filesystem::last_write_time(
        older, std::filesystem::last_write_time(older) - std::chrono::seconds(10));
    std::filesystem::rename(older, folder_ / "older");
    leaveUnfinished(OPENING);
    resave(c.newest(saved()));
    const std::filesystem::path newest = leftFile();
    std::filesystem::rename(folder_ / "older", older);
    std::vector<collection::leftOver> games = collection::claimLeftOvers(collection_).games;
    ASSERT_EQ(games.size(), 2u);
    std::string why;
    const std::optional<collection::leftOver> offered = takeGameToOffer(games, why);
    EXPECT_EQ(offered.has_value(), c.offered);
    if (offered) {
      EXPECT_EQ(offered->savedIn(), newest);
    }
    EXPECT_EQ(games.size(), c.offered ? 1u : 2u);
    EXPECT_EQ(why, c.why);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
  }
}

}  // namespace
}  // namespace shell::testing
