// The games left beside the collection: the latest save each left, told by what its files hold;
// claimed so that no two programs take one; kept in the collection and removed. Anything but the
// player's own regular files under their names is left alone and named.
#include "collection/left_overs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

#include "collection/collection_paths.h"
#include "collection/record_files.h"
#include "tests/collection/collection_folder.h"
#include "tests/collection/saved_games.h"

namespace collection {
namespace {

using testing::KEPT;
using testing::LOCK_LIMIT;
using testing::recordOfSaved;
using testing::savedGame;

const std::string DEAD_GAME = "d0d0";

class LeftOvers : public testing::collectionFolder {
 protected:
  std::filesystem::path saveOf(const std::string& game) const {
    return inProgressFile(collection_, game);
  }
  std::filesystem::path temporaryOf(const std::string& game, const char* unique) const {
    return saveOf(game).string() + "." + unique + ".tmp";
  }
  // What the next start does with the games left over: each claimed is appended and removed.
  std::vector<std::string> recoverAll() const {
    leftOvers found = claimLeftOvers(collection_);
    for (const leftOver& game : found.games) {
      if (fileProblem problem = game.keepIn(collection_, LOCK_LIMIT); !problem.empty()) {
        found.problems.push_back(problem);
      }
    }
    return found.problems;
  }
  static void age(const std::filesystem::path& file, std::chrono::milliseconds by) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - by);
  }
};

// Whatever stage a dead game's save reached, the next start appends the latest whole save, by
// the saves' own count and not by the files' times, or nothing, and leaves none of its files.
TEST_F(LeftOvers, EveryStageADeadGamesSaveReachedIsRecoveredOrRemoved) {
  const std::string two = savedGame(2, "a", gameEnding::interrupted, 1);
  const std::string three = savedGame(3, "a", gameEnding::interrupted, 2);
  const std::string cut = three.substr(0, three.size() - 3);
  const struct {
    const char* stage;
    const std::string* save;
    std::vector<const std::string*> temporaries;
    bool locked;
    std::size_t appended;  // the plies of the record appended; 0 for none
  } cases[] = {
      {"killed once the lock was taken", nullptr, {}, true, 0},
      {"killed while writing the first save", nullptr, {&cut}, true, 0},
      {"killed before the first rename", nullptr, {&two}, true, 2},
      {"killed before a later rename", &two, {&three}, true, 3},
      {"killed while writing a later save", &two, {&cut}, true, 2},
      // Left by an earlier kill, then the game resumed and saved on: newer by its time.
      {"a whole temporary file of an earlier save", &three, {&two}, true, 3},
      {"killed twice in saves", &two, {&cut, &three}, true, 3},
      {"the lock gone", nullptr, {&two}, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    write(collection_, KEPT);
    if (c.save) write(saveOf(DEAD_GAME), *c.save);
    int unique = 0;
    for (const std::string* text : c.temporaries) {
      const std::filesystem::path temporary = temporaryOf(DEAD_GAME, unique++ ? "0b" : "0a");
      write(temporary, *text);
      if (c.save) age(saveOf(DEAD_GAME), std::chrono::seconds(1));
    }
    if (c.locked) write(ownerLock(saveOf(DEAD_GAME)), "");
    EXPECT_EQ(recoverAll(), std::vector<std::string>{});
    EXPECT_EQ(contents(collection_),
              c.appended ? KEPT + "\n" + recordOfSaved(c.appended, "a") : KEPT);
    EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
  }
}

TEST_F(LeftOvers, ALeftOverTheCollectionRefusesStaysForTheNextStart) {
  write(collection_, KEPT);
  write(saveOf(DEAD_GAME), savedGame(2, "a"));
  {
    const gameLock appending = gameLock::taken(collection_);
    ASSERT_TRUE(appending.held());
    EXPECT_EQ(recoverAll(), std::vector<std::string>{"cannot lock " + collection_.string() +
                                                     ": another program held it for 300 ms"});
  }
  EXPECT_EQ(contents(collection_), KEPT);
  EXPECT_EQ(contents(saveOf(DEAD_GAME)), savedGame(2, "a"));
  EXPECT_EQ(recoverAll(), std::vector<std::string>{});
  EXPECT_EQ(contents(collection_), KEPT + "\n" + recordOfSaved(2, "a"));
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
}

TEST_F(LeftOvers, AGameStillPlayedIsNeitherClaimedNorTouched) {
  const gameLock played = gameLock::created(ownerLock(saveOf("0b")));
  ASSERT_TRUE(played.held());
  write(saveOf("0b"), savedGame(2, "b"));
  write(saveOf(DEAD_GAME), savedGame(1, "a"));
  const leftOvers found = claimLeftOvers(collection_);
  ASSERT_EQ(found.games.size(), 1u);
  EXPECT_EQ(found.games.front().name(), DEAD_GAME);
  // Claimed, it is no other program's to take either.
  EXPECT_TRUE(claimLeftOvers(collection_).games.empty());
}

// What an attacker, or an accident, can put under a game's names: none is read, followed or
// removed, and each is named once.
TEST_F(LeftOvers, OnlyThePlayersOwnRegularFilesAreReadOrRemoved) {
  const std::filesystem::path notes = folder_ / "notes.txt";
  const auto link = [&](const std::filesystem::path& file) {
    std::filesystem::create_symlink(notes, file);
  };
  const auto fifo = [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0644); };
  const auto folder = [](const std::filesystem::path& file) {
    std::filesystem::create_directory(file);
  };
  // Larger than any game's file, holes and all: refused before a byte is read.
  const auto huge = [](const std::filesystem::path& file) {
    std::ofstream(file) << "";
    std::filesystem::resize_file(file, std::uintmax_t{65} * 1024 * 1024);
  };
  const struct {
    const char* planted;
    std::filesystem::path at;
    std::function<void(const std::filesystem::path&)> plant;
  } cases[] = {
      {"the save a link to the player's notes", saveOf(DEAD_GAME), link},
      {"the lock a link", ownerLock(saveOf(DEAD_GAME)), link},
      {"a temporary file a link", temporaryOf(DEAD_GAME, "0a"), link},
      {"the save a FIFO", saveOf(DEAD_GAME), fifo},
      {"the save a folder", saveOf(DEAD_GAME), folder},
      {"the save too large", saveOf(DEAD_GAME), huge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planted);
    write(notes, savedGame(2, "a"));
    write(collection_, KEPT);
    c.plant(c.at);
    if (c.at != saveOf(DEAD_GAME)) write(saveOf(DEAD_GAME), savedGame(1, "a"));
    const std::set<std::string> planted = filesBeside();
    const std::vector<std::string> problems = recoverAll();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(c.at.string()), std::string::npos) << problems.front();
    EXPECT_EQ(contents(notes), savedGame(2, "a"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(c.at)));
    if (c.at == temporaryOf(DEAD_GAME, "0a")) {
      // The game's own files go to the collection; the link stays where it was.
      EXPECT_EQ(contents(collection_), KEPT + "\n" + recordOfSaved(1, "a"));
      EXPECT_EQ(filesBeside(), (std::set<std::string>{"games.pgn", c.at.filename().string()}));
    } else {
      EXPECT_EQ(contents(collection_), KEPT);
      EXPECT_EQ(filesBeside(), planted);
    }
    std::filesystem::remove_all(collection_.parent_path());
    ASSERT_EQ(makeFolderFor(collection_), "");
  }
}

TEST_F(LeftOvers, AFileOfAnotherUsersIsLeftAlone) {
  write(saveOf(DEAD_GAME), savedGame(1, "a"));
  constexpr uid_t SOMEONE_ELSE = 65534;
  if (::geteuid() != 0 || ::chown(saveOf(DEAD_GAME).c_str(), SOMEONE_ELSE, SOMEONE_ELSE) != 0) {
    GTEST_SKIP() << "only root can give a file to another user here";
  }
  EXPECT_EQ(recoverAll(), std::vector<std::string>{"left alone: not the player's own file: " +
                                                   saveOf(DEAD_GAME).string()});
  EXPECT_TRUE(std::filesystem::exists(saveOf(DEAD_GAME)));
  EXPECT_FALSE(std::filesystem::exists(collection_));
}

// Saved within the same second, the two still come in the order they were played.
TEST_F(LeftOvers, TheyComeTheLastPlayedFirst) {
  write(saveOf("0a"), savedGame(1, "a"));
  write(saveOf("0b"), savedGame(1, "b"));
  const auto second = std::filesystem::last_write_time(saveOf("0b"));
  const auto inTheSameSecond = std::chrono::floor<std::chrono::seconds>(second);
  // The later by its name last, so that an order by whole seconds would keep them as they lie.
  std::filesystem::last_write_time(saveOf("0a"), inTheSameSecond + std::chrono::milliseconds(300));
  std::filesystem::last_write_time(saveOf("0b"), inTheSameSecond + std::chrono::milliseconds(700));
  const leftOvers found = claimLeftOvers(collection_);
  ASSERT_EQ(found.games.size(), 2u);
  EXPECT_EQ(found.games[0].name(), "0b");
  EXPECT_EQ(found.games[1].name(), "0a");
}

// A game an earlier version resumed under another name, killed before the first name went: the
// newer holds all the older does.
TEST_F(LeftOvers, OfTwoLeftOversOfOneGameOnlyTheOneThatHoldsMoreStays) {
  write(saveOf("21"), savedGame(2, "a", gameEnding::interrupted, 0));
  write(saveOf("22"), savedGame(3, "a", gameEnding::interrupted, 0));
  age(saveOf("22"), std::chrono::seconds(10));
  const leftOvers found = claimLeftOvers(collection_);
  ASSERT_EQ(found.games.size(), 1u);
  EXPECT_EQ(found.games.front().name(), "22");
  EXPECT_EQ(filesBeside(), (std::set<std::string>{saveOf("22").filename().string(),
                                                  ownerLock(saveOf("22")).filename().string()}));
}

}  // namespace
}  // namespace collection
