// Records on disk: whole replacements that follow no link, appends that nothing splits and that
// take no game twice, a collection that is no regular file refused.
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
#include "tests/collection/saved_games.h"

namespace collection {
namespace {

// Far past the moment another program holds the lock for in the test that waits.
constexpr auto PATIENT_LOCK_LIMIT = std::chrono::seconds(30);
constexpr auto HELD_FOR_A_MOMENT = std::chrono::milliseconds(100);

using testing::KEPT;
using testing::LOCK_LIMIT;
using testing::recordOfSaved;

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

// A game appended once is never appended again, whichever record of it comes, unless that holds
// more of the game: a game played on after its record reached the collection.
TEST_F(RecordFiles, AGameTheCollectionHoldsIsAppendedAgainOnlyWithMoreMoves) {
  const std::string finished = recordOfSaved(2, "a", gameEnding::drawAgreed);
  const struct {
    const char* name;
    std::string record;
    bool appended;
  } cases[] = {
      {"the same record", finished, false},
      {"a record of fewer moves", recordOfSaved(1, "a"), false},
      {"a record of as many moves", recordOfSaved(2, "a"), false},
      {"a record of more moves", recordOfSaved(3, "a"), true},
      {"another game", recordOfSaved(1, "b"), true},
  };
  for (const auto& c : cases) {
    write(collection_, finished);
    ASSERT_EQ(appendWhole(collection_, c.record, LOCK_LIMIT), "") << c.name;
    EXPECT_EQ(contents(collection_), c.appended ? finished + c.record : finished) << c.name;
  }
}

// A device would be read for ever and a FIFO would hang the reader: neither is read or written.
TEST_F(RecordFiles, ACollectionThatIsNotARegularFileIsRefusedAtOnce) {
  const std::filesystem::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::filesystem::path& target :
       {std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/full"), fifo}) {
    std::filesystem::remove(collection_);
    std::filesystem::create_symlink(target, collection_);
    EXPECT_EQ(appendWhole(collection_, recordOfSaved(1, "a"), LOCK_LIMIT),
              "cannot append to " + collection_.string() + ": not a regular file")
        << target;
    EXPECT_FALSE(markCollection(collection_, "a")) << target;
  }
}

// What the collection held before the game began is read when the game begins, and not again.
TEST_F(RecordFiles, AnAppendReadsOnlyWhatCameAfterTheMarkWhenTheFileIsNoShorter) {
  const std::string before = recordOfSaved(3, "z") + recordOfSaved(1, "y");
  // As long, and naming the game with all the moves of its record below.
  const std::string sameLengthNamingTheGame = recordOfSaved(3, "a") + recordOfSaved(1, "y");
  ASSERT_EQ(sameLengthNamingTheGame.size(), before.size());
  const std::string record = recordOfSaved(3, "a");
  const struct {
    const char* name;
    std::string changedTo;  // what the text the mark read is changed to before the append
    bool appended;
  } cases[] = {
      {"the text before the mark changed", sameLengthNamingTheGame, true},
      {"the file shorter than the mark", recordOfSaved(1, "y"), true},
      {"the file shorter, naming the game", recordOfSaved(3, "a"), false},
  };
  for (const auto& c : cases) {
    write(collection_, before);
    const std::optional<collectionMark> mark = markCollection(collection_, "a");
    ASSERT_TRUE(mark) << c.name;
    write(collection_, c.changedTo);
    ASSERT_EQ(appendWhole(collection_, record, LOCK_LIMIT, mark), "") << c.name;
    const std::string after = contents(collection_);
    EXPECT_EQ(after != c.changedTo && after.ends_with(record), c.appended) << c.name;
  }
}

TEST_F(RecordFiles, AReplacementLeavesTheNewTextAndNoTemporaryFile) {
  const std::filesystem::path file = collection_.parent_path() / "saved";
  ASSERT_EQ(replaceWhole(file, "one"), "");
  ASSERT_EQ(replaceWhole(file, "two"), "");
  EXPECT_EQ(contents(file), "two");
  EXPECT_EQ(filesBeside(), std::set<std::string>{"saved"});
}

// In a folder others may write, names that can be guessed may be links planted there.
TEST_F(RecordFiles, AReplacementNeverWritesThroughALinkPlantedWhereItsTemporaryFileCouldGo) {
  const std::filesystem::path file = collection_.parent_path() / "saved";
  const std::filesystem::path target = folder_ / "notes.txt";
  write(target, "the player's notes\n");
  for (const char* name : {"saved.tmp", "saved.0.tmp", "saved.lock"}) {
    std::filesystem::create_symlink(target, collection_.parent_path() / name);
  }
  ASSERT_EQ(replaceWhole(file, "one"), "");
  EXPECT_EQ(contents(file), "one");
  EXPECT_EQ(contents(target), "the player's notes\n");
}

TEST_F(RecordFiles, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  const std::filesystem::path blocked = folder_ / "a file" / "games.pgn";
  write(folder_ / "a file", "");
  EXPECT_EQ(makeFolderFor(blocked),
            "cannot create the folder of " + blocked.string() + ": Not a directory");
  EXPECT_EQ(appendWhole(blocked, "x", LOCK_LIMIT),
            "cannot append to " + blocked.string() + ": Not a directory");
}

}  // namespace
}  // namespace collection
