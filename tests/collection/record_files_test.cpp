// Records on disk: whole replacements, appends that nothing splits, games left over recovered.
#include "collection/record_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "collection/collection_paths.h"

namespace collection {
namespace {

constexpr auto LOCK_LIMIT = std::chrono::milliseconds(300);

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/chess-record-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    collection_ = folder_ / "chess" / "games.pgn";
    ASSERT_EQ(makeFolderFor(collection_), "");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string contents(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  }
  static void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
  std::filesystem::path collection_;
};

// What the file held stays as it was; each record starts after a blank line.
TEST_F(RecordFiles, AppendsFollowWhatTheFileHeldWhateverItWas) {
  const struct {
    const char* held;
    const char* after;
  } cases[] = {
      {"", "first\n\nsecond\n\n"},
      {"no line end", "no line end\n\nfirst\n\nsecond\n\n"},
      {"one line end\n", "one line end\n\nfirst\n\nsecond\n\n"},
      {"\n", "\nfirst\n\nsecond\n\n"},
      {"a blank line\n\n", "a blank line\n\nfirst\n\nsecond\n\n"},
  };
  for (const auto& [held, after] : cases) {
    write(collection_, held);
    ASSERT_EQ(appendWhole(collection_, "first\n\n", LOCK_LIMIT), "");
    ASSERT_EQ(appendWhole(collection_, "second\n\n", LOCK_LIMIT), "");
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
  // The blank lines put before a record that follows another program's text say nothing here.
  std::string text = contents(collection_);
  std::erase(text, '\n');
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
  write(collection_, "old\n");
  const int holder = ::open(collection_.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const fileProblem problem = appendWhole(collection_, "new\n", LOCK_LIMIT);
  ::close(holder);
  EXPECT_EQ(problem,
            "cannot lock " + collection_.string() + ": another program held it for 300 ms");
  EXPECT_EQ(contents(collection_), "old\n");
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
  write(collection_, "kept\n");
  const std::filesystem::path leftOver = inProgressFile(collection_, 11);
  const std::filesystem::path played = inProgressFile(collection_, 12);
  write(leftOver, "left over\n");
  write(temporaryFile(leftOver), "half writ");
  write(played, "still played\n");
  const fileLock owner(ownerLock(played));
  ASSERT_TRUE(owner.held());

  ASSERT_EQ(recoverLeftOvers(collection_, LOCK_LIMIT), "");
  EXPECT_EQ(contents(collection_), "kept\n\nleft over\n");
  EXPECT_FALSE(std::filesystem::exists(leftOver));
  EXPECT_FALSE(std::filesystem::exists(temporaryFile(leftOver)));
  EXPECT_FALSE(std::filesystem::exists(ownerLock(leftOver)));
  EXPECT_EQ(contents(played), "still played\n");
}

}  // namespace
}  // namespace collection
