// The game left unfinished kept to be played on: which left-over is offered, how a save that keeps
// drops reaches the collection, and a resumed game kept as one record of the whole game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "collection/collection_paths.h"
#include "collection/game_keeper.h"
#include "collection/kept_record.h"
#include "collection/record_files.h"
#include "collection/record_text.h"
#include "collection/resumable_game.h"
#include "tests/collection/collection_folder.h"
#include "tests/record/drawn_games.h"
#include "tests/support/trace_dump.h"

namespace collection {
namespace {

constexpr auto RESUME_LOCK_LIMIT = std::chrono::milliseconds(300);
constexpr std::time_t FIRST_STARTED = 1767223805;  // 2025-12-31 23:30:05 UTC
constexpr pid_t OLDER_GAME = 21;
constexpr pid_t NEWER_GAME = 22;
const std::vector<std::string_view> PLAYED_OPENING{"e2e4", "e7e5", "g1f3"};

// The trace of each drop of the opening, as the game hands it over at the drop's board dump.
std::vector<std::string> dropTexts() {
  const record::testing::drawnTrace trace =
      record::testing::traceOf(record::testing::boardsAfter(PLAYED_OPENING));
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (const long dump : trace.dumpLines) {
    const std::size_t end = record::testing::startOfLine(
        trace.text, dump + static_cast<long>(pieces::testing::DUMP_LINES));
    texts.push_back(trace.text.substr(start, end - start));
    start = end;
  }
  return texts;
}

std::string dropWordsOf(std::size_t drop) {
  return std::to_string(drop) + " 0 0 0 0 0";
}

// A game's file after `plies` drops of the opening, each a move, as the keeper saves it.
std::string savedGame(std::size_t plies, const std::string& id,
                      gameEnding ending = gameEnding::interrupted) {
  record::traceRecorder game;
  keptDrops drops{id, FIRST_STARTED, {}, {}};
  const std::vector<std::string> texts = dropTexts();
  for (std::size_t drop = 0; drop < plies; ++drop) {
    game.takeText(texts[drop]);
    drops.trace.add(texts[drop]);
    drops.entries.push_back({dropWordsOf(drop), false});
  }
  return keptRecord(game, ending, {FIRST_STARTED, id}) + dropsText(drops);
}

class ResumeFiles : public testing::collectionFolder {
 protected:
  // A dead game's file, last written `age` seconds ago, with its lock beside it.
  std::filesystem::path leaveOver(pid_t owner, const std::string& text, int age) const {
    const std::filesystem::path file = inProgressFile(collection_, owner);
    std::ofstream(file, std::ios::binary) << text;
    std::ofstream(ownerLock(file)) << "";
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    return file;
  }
};

TEST_F(ResumeFiles, TheNewestGameLeftUnfinishedByAProgramThatNoLongerRunsIsOffered) {
  const std::string cut = savedGame(2, "b");
  const struct {
    const char* name;
    std::string newer;
    bool newerStillPlayed;
    std::optional<pid_t> claimed;
    bool problem;
  } cases[] = {
      {"the newer of two", savedGame(2, "b"), false, NEWER_GAME, false},
      {"the older, the newer still played", savedGame(2, "b"), true, OLDER_GAME, false},
      {"none, the newer ended", savedGame(2, "b", gameEnding::drawAgreed), false, {}, false},
      {"none, the newer saved without drops", std::string(recordPartOf(cut)), false, {}, false},
      {"none, the newer's drops cut", cut.substr(0, cut.size() - 5), false, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    leaveOver(OLDER_GAME, savedGame(1, "a"), 60);
    const std::filesystem::path newer = leaveOver(NEWER_GAME, c.newer, 10);
    std::optional<fileLock> played;
    if (c.newerStillPlayed) played.emplace(ownerLock(newer));
    fileProblem problem;
    std::optional<resumableGame> game = resumableGame::claimNewest(collection_, problem);
    ASSERT_EQ(game.has_value(), c.claimed.has_value());
    if (game) {
      EXPECT_EQ(game->file(), inProgressFile(collection_, *c.claimed));
    }
    EXPECT_EQ(problem.find(newer.string()) != std::string::npos, c.problem) << problem;
    // Claimed, it is no other program's to take.
    if (game) {
      fileProblem none;
      const std::optional<resumableGame> again = resumableGame::claimNewest(collection_, none);
      EXPECT_TRUE(!again || again->file() != game->file());
    }
    game.reset();
    played.reset();
    std::filesystem::remove_all(collection_.parent_path());
    ASSERT_EQ(makeFolderFor(collection_), "");
  }
}

TEST_F(ResumeFiles, ALeftOverReachesTheCollectionAsItsRecordWithoutItsDrops) {
  leaveOver(OLDER_GAME, savedGame(3, "a"), 10);
  ASSERT_EQ(recoverLeftOvers(collection_, RESUME_LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), std::string(recordPartOf(savedGame(3, "a"))));
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
}

// A resumed game saved before the files it went on from were removed: the newer holds all the
// older does, so only it is the game's.
TEST_F(ResumeFiles, OfTwoLeftOversOfOneGameTheOneThatHoldsMoreIsTheGame) {
  leaveOver(OLDER_GAME, savedGame(2, "a"), 10);
  const std::filesystem::path newer = leaveOver(NEWER_GAME, savedGame(3, "a"), 60);
  {
    const fileLock resumed(ownerLock(newer));
    ASSERT_EQ(recoverLeftOvers(collection_, RESUME_LOCK_LIMIT), "");
    EXPECT_EQ(contents(collection_), "");
    EXPECT_EQ(filesBeside(), (std::set<std::string>{newer.filename().string(),
                                                    ownerLock(newer).filename().string()}));
  }
  ASSERT_EQ(recoverLeftOvers(collection_, RESUME_LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), std::string(recordPartOf(savedGame(3, "a"))));
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
}

TEST_F(ResumeFiles, AGameLeftUnfinishedStaysInProgressWithEveryDrop) {
  const std::vector<std::string> texts = dropTexts();
  {
    gameKeeper keeper(collection_, [](const std::string& line) { ADD_FAILURE() << line; });
    for (std::size_t drop = 0; drop < texts.size(); ++drop) {
      keeper.queue(texts[drop]);
      keeper.queueDrop(dropWordsOf(drop));
    }
    EXPECT_TRUE(keeper.finish(gameEnding::leftUnfinished));
  }
  EXPECT_FALSE(std::filesystem::exists(collection_));
  const std::filesystem::path inProgress = inProgressFile(collection_, ::getpid());
  const std::string saved = contents(inProgress);
  const std::optional<keptDrops> drops = dropsOf(saved);
  ASSERT_TRUE(drops) << saved;
  const std::optional<keptDrops> expected = dropsOf(savedGame(3, "a"));
  EXPECT_EQ(drops->entries, expected->entries);
  EXPECT_EQ(drops->trace, expected->trace);
  EXPECT_EQ(drops->gameId, gameIdOf(saved));
  EXPECT_NE(saved.find("\n1. e4 e5 2. Nf3 {The game was interrupted before it ended} *\n"),
            std::string::npos)
      << saved;
  // Its program gone, the game is a left-over: its lock is free for the next start.
  EXPECT_TRUE(fileLock(ownerLock(inProgress)).held());
}

TEST_F(ResumeFiles, AResumedGameIsKeptAsOneRecordOfTheWholeGameAndItsOldFilesGo) {
  leaveOver(OLDER_GAME, savedGame(2, "a"), 10);
  fileProblem problem;
  std::optional<resumableGame> earlier = resumableGame::claimNewest(collection_, problem);
  ASSERT_TRUE(earlier);
  const std::vector<std::string> texts = dropTexts();
  {
    gameKeeper keeper(collection_, [](const std::string& line) { ADD_FAILURE() << line; });
    keeper.continueGame(std::move(*earlier));
    for (std::size_t drop = 0; drop < texts.size(); ++drop) {
      if (drop == 2) keeper.markResumed();
      keeper.queue(texts[drop]);
      keeper.queueDrop(dropWordsOf(drop));
    }
    EXPECT_TRUE(keeper.finish(gameEnding::drawAgreed));
  }
  const std::string kept = contents(collection_);
  EXPECT_EQ(gameIdOf(kept), "a");
  EXPECT_NE(kept.find("[Date \"2025.12.31\"]"), std::string::npos) << kept;
  EXPECT_NE(kept.find("\n1. e4 e5 {The game was interrupted here and resumed} 2. Nf3 {The players "
                      "agreed\na draw} 1/2-1/2\n"),
            std::string::npos)
      << kept;
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
}

}  // namespace
}  // namespace collection
