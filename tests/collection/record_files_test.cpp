// Records on disk: whole replacements, appends that nothing splits, games left over recovered.
#include "collection/record_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include "collection/collection_paths.h"
#include "collection/kept_record.h"
#include "tests/collection/collection_folder.h"
#include "tests/record/drawn_games.h"

namespace collection {
namespace {

constexpr auto LOCK_LIMIT = std::chrono::milliseconds(300);
// Far past the moment another program holds the lock for in the test that waits.
constexpr auto PATIENT_LOCK_LIMIT = std::chrono::seconds(30);
constexpr auto HELD_FOR_A_MOMENT = std::chrono::milliseconds(100);
constexpr std::time_t GAME_STARTED = 1767223805;
constexpr pid_t DEAD_GAME = 11;
// A collection's last game, whole.
const std::string KEPT = "1. d4 *\n";
const std::vector<std::string_view> KEPT_OPENING{"e2e4", "e7e5", "g1f3"};

// The record of the first `plies` moves of the opening as a game named `id` writes it.
std::string recordOf(std::size_t plies, const std::string& id,
                     gameEnding ending = gameEnding::interrupted) {
  record::traceRecorder game;
  const std::vector<std::string_view> moves(KEPT_OPENING.begin(), KEPT_OPENING.begin() + plies);
  game.takeText(record::testing::traceOf(record::testing::boardsAfter(moves)).text);
  return keptRecord(game, ending, {GAME_STARTED, id});
}

// Holds the collection's lock as another program appending would.
class otherAppend {
 public:
  explicit otherAppend(const std::filesystem::path& collection)
      : file_(::open(collection.c_str(), O_RDWR | O_CREAT, 0644)) {
    EXPECT_EQ(::flock(file_, LOCK_EX), 0);
  }
  ~otherAppend() { ::close(file_); }
  otherAppend(const otherAppend&) = delete;
  otherAppend& operator=(const otherAppend&) = delete;

 private:
  int file_;
};

using RecordFiles = testing::collectionFolder;

// What the file held stays as it was; each record starts after a blank line, once what the file
// left open is closed.
TEST_F(RecordFiles, AppendsFollowWhatTheFileHeldWhateverItWas) {
  const struct {
    const char* held;
    const char* after;
  } cases[] = {
      {"", "1. e4 *\n\n1. d4 *\n\n"},
      {"*", "*\n\n1. e4 *\n\n1. d4 *\n\n"},
      {"1-0\n", "1-0\n\n1. e4 *\n\n1. d4 *\n\n"},
      {"\n", "\n1. e4 *\n\n1. d4 *\n\n"},
      {"1-0\n\n", "1-0\n\n1. e4 *\n\n1. d4 *\n\n"},
      {"1. c4 {cut", "1. c4 {cut} *\n\n1. e4 *\n\n1. d4 *\n\n"},
  };
  for (const auto& [held, after] : cases) {
    write(collection_, held);
    ASSERT_EQ(appendWhole(collection_, "1. e4 *\n\n", LOCK_LIMIT), "");
    ASSERT_EQ(appendWhole(collection_, "1. d4 *\n\n", LOCK_LIMIT), "");
    EXPECT_EQ(contents(collection_), after) << "after " << held;
  }
}

// Another program appending without the lock lands before or after the record, never inside it.
TEST_F(RecordFiles, ARecordIsNeverSplitByAnotherAppend) {
  const std::string record(256 * 1024, 'r');
  std::atomic<bool> done = false;
  std::thread other([&] {
    const int file = ::open(collection_.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    while (!done) ASSERT_EQ(::write(file, "x", 1), 1);
    ::close(file);
  });
  constexpr int RECORDS = 20;
  for (int i = 0; i < RECORDS; ++i) ASSERT_EQ(appendWhole(collection_, record, LOCK_LIMIT), "");
  done = true;
  other.join();
  // What goes before a record that follows another program's text says nothing here.
  std::string text = contents(collection_);
  std::erase_if(text, [](char c) { return c == '\n' || c == ' ' || c == '*'; });
  // Records may follow each other with nothing between; a split leaves a run of a part of one.
  std::size_t recorded = 0;
  for (std::size_t at = text.find('r'); at != std::string::npos; at = text.find('r', at)) {
    const std::size_t end = std::min(text.find('x', at), text.size());
    EXPECT_EQ((end - at) % record.size(), 0u) << "a record split at byte " << at;
    recorded += end - at;
    at = end;
  }
  EXPECT_EQ(recorded, RECORDS * record.size());
}

TEST_F(RecordFiles, ALockHeldTooLongIsReportedAndNothingIsWritten) {
  write(collection_, KEPT);
  const int holder = ::open(collection_.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const fileProblem problem = appendWhole(collection_, "new\n", LOCK_LIMIT);
  ::close(holder);
  EXPECT_EQ(problem,
            "cannot lock " + collection_.string() + ": another program held it for 300 ms");
  EXPECT_EQ(contents(collection_), KEPT);
}

TEST_F(RecordFiles, ALockHeldForAMomentIsWaitedForThenTheRecordWritten) {
  write(collection_, KEPT);
  std::optional<otherAppend> other(std::in_place, collection_);
  std::thread release([&] {
    std::this_thread::sleep_for(HELD_FOR_A_MOMENT);
    other.reset();
  });
  const fileProblem problem = appendWhole(collection_, "new\n", PATIENT_LOCK_LIMIT);
  release.join();
  EXPECT_EQ(problem, "");
  EXPECT_EQ(contents(collection_), KEPT + "\nnew\n");
}

// A game appended once is never appended again, whichever record of it comes: the one saved
// while it was played, or the same finished record a second time.
TEST_F(RecordFiles, AGameTheCollectionHoldsIsNeverAppendedAgain) {
  const std::string finished = recordOf(3, "a", gameEnding::drawAgreed);
  ASSERT_EQ(appendWhole(collection_, finished, LOCK_LIMIT), "");
  ASSERT_EQ(appendWhole(collection_, finished, LOCK_LIMIT), "");
  write(inProgressFile(collection_, DEAD_GAME), recordOf(2, "a"));
  ASSERT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), finished);
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});

  const std::string another = recordOf(3, "b", gameEnding::drawAgreed);
  ASSERT_EQ(appendWhole(collection_, another, LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), finished + another);
}

// Whatever stage a dead game's save reached, the next start appends the last whole state it
// saved, or nothing, and leaves none of its files behind.
TEST_F(RecordFiles, EveryStageADeadGamesSaveReachedIsRecoveredOrRemoved) {
  const std::string two = recordOf(2, "a");
  const std::string three = recordOf(3, "a");
  const std::string cut = three.substr(0, three.size() - 3);
  const struct {
    const char* stage;
    const std::string* inProgress;
    const std::string* temporary;
    bool locked;
    bool temporaryOlder;
    const std::string* appended;
  } cases[] = {
      {"killed once the lock was taken", nullptr, nullptr, true, false, nullptr},
      {"killed while writing the first save", nullptr, &cut, true, false, nullptr},
      {"killed before the first rename", nullptr, &two, true, false, &two},
      {"killed before a later rename", &two, &three, true, false, &three},
      {"killed while writing a later save", &two, &cut, true, false, &two},
      {"a temporary file older than the save", &two, &three, true, true, &two},
      {"the lock gone", nullptr, &two, false, false, &two},
  };
  const std::filesystem::path inProgress = inProgressFile(collection_, DEAD_GAME);
  const std::filesystem::path temporary = temporaryFile(inProgress);
  for (const auto& c : cases) {
    write(collection_, KEPT);
    if (c.inProgress) write(inProgress, *c.inProgress);
    if (c.temporary) write(temporary, *c.temporary);
    if (c.locked) write(ownerLock(inProgress), "");
    if (c.temporaryOlder) {
      std::filesystem::last_write_time(
          temporary, std::filesystem::last_write_time(inProgress) - std::chrono::seconds(1));
    }
    EXPECT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT), "") << c.stage;
    EXPECT_EQ(contents(collection_), c.appended ? KEPT + "\n" + *c.appended : KEPT) << c.stage;
    EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"}) << c.stage;
  }
}

TEST_F(RecordFiles, ALeftOverTheCollectionRefusesStaysForTheNextStart) {
  write(collection_, KEPT);
  const std::filesystem::path leftOver = inProgressFile(collection_, DEAD_GAME);
  write(leftOver, recordOf(2, "a"));
  {
    const otherAppend other(collection_);
    EXPECT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT),
              "cannot lock " + collection_.string() + ": another program held it for 300 ms");
  }
  EXPECT_EQ(contents(collection_), KEPT);
  EXPECT_EQ(contents(leftOver), recordOf(2, "a"));
  ASSERT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), KEPT + "\n" + recordOf(2, "a"));
  EXPECT_EQ(filesBeside(), std::set<std::string>{"games.pgn"});
}

TEST_F(RecordFiles, AReplacementLeavesTheNewTextAndNoTemporaryFile) {
  const std::filesystem::path file = inProgressFile(collection_, 7);
  ASSERT_EQ(replaceWhole(file, "one"), "");
  ASSERT_EQ(replaceWhole(file, "two"), "");
  EXPECT_EQ(contents(file), "two");
  EXPECT_FALSE(std::filesystem::exists(temporaryFile(file)));
}

TEST_F(RecordFiles, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  const std::filesystem::path blocked = folder_ / "a file" / "games.pgn";
  write(folder_ / "a file", "");
  EXPECT_EQ(makeFolderFor(blocked),
            "cannot create the folder of " + blocked.string() + ": Not a directory");
  EXPECT_EQ(appendWhole(blocked, "x", LOCK_LIMIT),
            "cannot append to " + blocked.string() + ": Not a directory");
}

TEST_F(RecordFiles, GamesLeftOverAreAppendedAndRemovedButAGameStillPlayedIsLeftAlone) {
  write(collection_, KEPT);
  const std::filesystem::path leftOver = inProgressFile(collection_, 11);
  const std::filesystem::path played = inProgressFile(collection_, 12);
  write(leftOver, "left over\n");
  write(temporaryFile(leftOver), "half writ");
  write(played, "still played\n");
  const fileLock owner(ownerLock(played));
  ASSERT_TRUE(owner.held());

  ASSERT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), KEPT + "\nleft over\n");
  EXPECT_FALSE(std::filesystem::exists(leftOver));
  EXPECT_FALSE(std::filesystem::exists(temporaryFile(leftOver)));
  EXPECT_FALSE(std::filesystem::exists(ownerLock(leftOver)));
  EXPECT_EQ(contents(played), "still played\n");
}

}  // namespace
}  // namespace collection
