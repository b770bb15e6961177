// The keeper's files for the game it keeps: saved after every drop in a file named by the game,
// held by the game's lock for its whole life; a game resumed goes on in its files and ends as one
// record of the whole game; a game the collection will not take stays beside it, and one line
// says what is kept where.
#include "collection/game_keeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "collection/collection_paths.h"
#include "collection/kept_drops.h"
#include "collection/record_text.h"
#include "look_back/played_game.h"
#include "tests/collection/collection_folder.h"
#include "tests/collection/saved_games.h"

namespace collection {
namespace {

using testing::dropWordsOf;
using testing::openingDropTraces;
using testing::savedGame;

// A game's name in its files: its GameId, 32 hexadecimal digits.
constexpr std::size_t GAME_NAME_LENGTH = 32;

class GameKeeper : public testing::collectionFolder {
 protected:
  // The keeper's own game's file, found by its name.
  std::filesystem::path ownFile() const {
    for (const std::string& name : filesBeside()) {
      const std::filesystem::path file = collection_.parent_path() / name;
      const std::optional<inProgressPart> part = inProgressPartOf(collection_, file);
      if (part && part->what == inProgressPart::kind::save &&
          part->game.size() == GAME_NAME_LENGTH) {
        return file;
      }
    }
    return {};
  }
  // Plays the opening's drops from `first` to `last` into the keeper.
  static void playDrops(gameKeeper& keeper, std::size_t first, std::size_t last) {
    const std::vector<std::string> traces = openingDropTraces();
    for (std::size_t drop = first; drop < last; ++drop) {
      keeper.queueDrop(dropWordsOf(drop), traces[drop]);
    }
  }
  // Goes on with the game left over, its drops handed over again as the resume plays them back.
  static void resume(gameKeeper& keeper, leftOver earlier) {
    const std::size_t plies = earlier.plies();
    keeper.continueGame(std::move(earlier));
    playDrops(keeper, 0, plies);
    keeper.markResumed();
  }
  // A left-over claimed as the next start claims it.
  leftOver claimed() const {
    leftOvers found = claimLeftOvers(collection_);
    EXPECT_EQ(found.games.size(), 1u);
    return std::move(found.games.front());
  }
  static streams::problemReport noReport() {
    return [](const std::string& line) { ADD_FAILURE() << line; };
  }
};

TEST_F(GameKeeper, AGameLeftUnfinishedStaysInProgressWithEveryDropInAFileNamedByTheGame) {
  {
    gameKeeper keeper(collection_, noReport());
    playDrops(keeper, 0, testing::OPENING_PLIES);
    EXPECT_TRUE(keeper.finish(gameEnding::leftUnfinished));
  }
  EXPECT_FALSE(std::filesystem::exists(collection_));
  const std::filesystem::path file = ownFile();
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(filesBeside());
  EXPECT_EQ(filesBeside(),
            (std::set<std::string>{file.filename().string(), ownerLock(file).filename().string()}));
  const std::string saved = contents(file);
  EXPECT_EQ(file, inProgressFile(collection_, gameIdOf(saved)));
  const std::optional<keptDrops> drops = dropsOf(saved);
  ASSERT_TRUE(drops) << saved;
  const std::optional<keptDrops> expected = dropsOf(savedGame(3, "a"));
  EXPECT_EQ(drops->entries, expected->entries);
  EXPECT_EQ(drops->trace, expected->trace);
  EXPECT_EQ(drops->gameId, gameIdOf(saved));
  EXPECT_GE(drops->saveNumber, 1u);
  EXPECT_NE(saved.find("\n1. e4 e5 2. Nf3 {The game was interrupted before it ended} *\n"),
            std::string::npos)
      << saved;
  // Its program gone, the game is a left-over: its lock is free for the next start.
  EXPECT_TRUE(gameLock::taken(ownerLock(file)).held());
}

TEST_F(GameKeeper, AGameTheCollectionRefusesStaysInProgressAsItEndedAndOneLineSaysWhere) {
  // A folder where the collection should be: every append to it fails, the saves beside it do not.
  std::filesystem::remove(collection_);
  std::filesystem::create_directory(collection_);
  std::vector<std::string> reports;
  {
    gameKeeper keeper(collection_, [&](const std::string& line) { reports.push_back(line); });
    playDrops(keeper, 0, 2);
    EXPECT_FALSE(keeper.finish(gameEnding::drawAgreed));
  }
  const std::filesystem::path file = ownFile();
  EXPECT_EQ(reports,
            std::vector<std::string>{"game record: the game was not kept: cannot append to " +
                                     collection_.string() + ": Is a directory; " + file.string() +
                                     " holds 2 of its 2 moves for the next start to append"});
  const std::string text = contents(file);
  EXPECT_NE(text.find("[Result \"1/2-1/2\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("1. e4 e5 {The players agreed a draw} 1/2-1/2\n\n"), std::string::npos)
      << text;
  EXPECT_TRUE(std::filesystem::exists(ownerLock(file)));
}

// Wherever it runs, a program's number may come again, even at once (a container's first
// process): a game goes on in the files named by the game, under the lock it was claimed by, and
// no other program takes it while it is played.
TEST_F(GameKeeper, AResumedGameGoesOnInItsOwnFilesUnderTheLockItWasClaimedBy) {
  const std::filesystem::path file = inProgressFile(collection_, "a");
  write(file, savedGame(2, "a", gameEnding::interrupted, 5));
  write(ownerLock(file), "");
  write(file.string() + ".0a.tmp", "cut sh");
  {
    gameKeeper keeper(collection_, noReport());
    resume(keeper, claimed());
    playDrops(keeper, 2, 3);
    // Saved with every drop, its saves counted on from the sitting before, and still played:
    // nothing is a left-over.
    const auto savedWhole = [&file] {
      const std::optional<keptDrops> drops = dropsOf(contents(file));
      return drops && drops->entries.size() == testing::OPENING_PLIES + 1;
    };
    for (int wait = 0; wait < 500 && !savedWhole(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(savedWhole()) << contents(file);
    EXPECT_GT(dropsOf(contents(file))->saveNumber, 5u);
    EXPECT_TRUE(claimLeftOvers(collection_).games.empty());
    EXPECT_TRUE(keeper.finish(gameEnding::leftUnfinished));
  }
  EXPECT_EQ(filesBeside(),
            (std::set<std::string>{file.filename().string(), ownerLock(file).filename().string()}));
  const leftOver again = claimed();
  EXPECT_EQ(again.plies(), 3u);
  EXPECT_EQ(again.gameId(), "a");
}

TEST_F(GameKeeper, AResumedGameIsKeptAsOneRecordOfTheWholeGameAndItsOldFilesGo) {
  // Left by an earlier version, named by its program's number.
  const std::filesystem::path earlier = inProgressFile(collection_, "21");
  write(earlier, savedGame(2, "a"));
  {
    gameKeeper keeper(collection_, noReport());
    resume(keeper, claimed());
    playDrops(keeper, 2, 3);
    // Gone once the game is saved under its own name, so that a kill now leaves it once.
    for (int wait = 0; wait < 500 && std::filesystem::exists(earlier); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(std::filesystem::exists(earlier));
    EXPECT_TRUE(std::filesystem::exists(inProgressFile(collection_, "a")));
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

// Some readers refuse a game with two comments in a row.
TEST_F(GameKeeper, AGameEndedRightAfterItWasResumedHasOneCommentThere) {
  const struct {
    gameEnding ending;
    const char* end;
  } cases[] = {
      {gameEnding::drawAgreed,
       "{The game was interrupted here and resumed; the players agreed a draw} 1/2-1/2\n"},
      {gameEnding::leftUnfinished,
       "{The game was interrupted here and resumed; the game was interrupted before it ended} "
       "*\n"},
  };
  for (const auto& c : cases) {
    write(inProgressFile(collection_, "a"), savedGame(2, "a"));
    {
      gameKeeper keeper(collection_, noReport());
      resume(keeper, claimed());
      EXPECT_TRUE(keeper.finish(c.ending));
    }
    std::string text = c.ending == gameEnding::leftUnfinished ? std::string(claimed().record())
                                                              : contents(collection_);
    // The project's own reader of PGN, the look-back's, reads it whole.
    const look_back::playedGame read = look_back::readGame(text);
    EXPECT_EQ(read.plies(), 2u);
    EXPECT_EQ(read.stop, look_back::readingStop::none);
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::string end = c.end;
    std::replace(end.begin(), end.end(), '\n', ' ');
    EXPECT_NE(text.find("1. e4 e5 " + end), std::string::npos) << text;
    std::filesystem::remove_all(collection_.parent_path());
    ASSERT_EQ(makeFolderFor(collection_), "");
  }
}

// A save the disk refused is made again at the next chance, the game's end included.
TEST_F(GameKeeper, ASaveTheDiskRefusedIsMadeAgainWhenTheGameStops) {
  const std::filesystem::path earlier = inProgressFile(collection_, "21");
  write(earlier, savedGame(2, "a"));
  const std::filesystem::path own = inProgressFile(collection_, "a");
  // Nothing can be renamed over a folder that holds something.
  std::filesystem::create_directories(own / "in the way");
  std::vector<std::string> reports;
  {
    gameKeeper keeper(collection_, [&](const std::string& line) { reports.push_back(line); });
    resume(keeper, claimed());
    playDrops(keeper, 2, 3);
    for (int wait = 0; wait < 500 && reports.empty(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::filesystem::remove_all(own);
    EXPECT_FALSE(keeper.finish(gameEnding::leftUnfinished));
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.front(), "game record: cannot write " + own.string() + ": Is a directory");
  EXPECT_EQ(plyCountOf(contents(own)), 3u);
  EXPECT_FALSE(std::filesystem::exists(earlier));
}

// A game resumed, and its first save and the append both refused: what holds the game is the
// file it was resumed from, and the line says so.
TEST_F(GameKeeper, AResumedGameTheDiskRefusesIsNamedWhereItIsKept) {
  const std::filesystem::path earlier = inProgressFile(collection_, "21");
  write(earlier, savedGame(2, "a"));
  leftOver game = claimed();
  std::filesystem::remove(collection_);
  std::filesystem::create_directory(collection_);
  // Nothing can be renamed over a folder that holds something.
  std::filesystem::create_directories(inProgressFile(collection_, "a") / "in the way");
  std::vector<std::string> reports;
  {
    gameKeeper keeper(collection_, [&](const std::string& line) { reports.push_back(line); });
    resume(keeper, std::move(game));
    playDrops(keeper, 2, 3);
    EXPECT_FALSE(keeper.finish(gameEnding::drawAgreed));
  }
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "game record: the game was not kept: cannot append to " +
                                collection_.string() + ": Is a directory; " + earlier.string() +
                                " holds 2 of its 3 moves for the next start to resume");
  EXPECT_EQ(contents(earlier), savedGame(2, "a"));
}

}  // namespace
}  // namespace collection
