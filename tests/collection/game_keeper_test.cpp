// The keeper at the end of a game the collection will not take: the game stays in progress, as
// it ended, for the next start, and one line says so.
#include "collection/game_keeper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "collection/collection_paths.h"
#include "tests/record/drawn_games.h"

namespace collection {
namespace {

TEST(GameKeeper, AGameTheCollectionRefusesStaysInProgressAsItEndedAndOneLineSaysWhere) {
  char pattern[] = "/tmp/chess-game-keeper-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  // A folder where the collection should be: every append to it fails, the saves beside it do not.
  const std::filesystem::path collection = folder / "games.pgn";
  std::filesystem::create_directory(collection);
  std::vector<std::string> reports;
  {
    gameKeeper keeper(collection, [&](const std::string& line) { reports.push_back(line); });
    keeper.queue(record::testing::traceOf(record::testing::boardsAfter({"e2e4", "e7e5"})).text);
    EXPECT_FALSE(keeper.finish(gameEnding::drawAgreed));
  }
  const std::filesystem::path inProgress = inProgressFile(collection, ::getpid());
  EXPECT_EQ(reports, std::vector<std::string>{
                         "game record: the game was not kept: cannot append to " +
                         collection.string() + ": Is a directory; " + inProgress.string() +
                         " holds 2 of its 2 moves for the next start to append"});
  std::ifstream saved(inProgress);
  const std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("[Result \"1/2-1/2\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("1. e4 e5 {The players agreed a draw} 1/2-1/2\n\n"), std::string::npos)
      << text;
  EXPECT_TRUE(std::filesystem::exists(ownerLock(inProgress)));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace collection
