// A small file of the user's own: read only when it is one, replaced whole and never through a
// name planted in its place.
#include "platform/own_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/shell/scratch_folder.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BOUND = 64;
constexpr const char* TEXT = "what was kept\n";
// The owner a file planted by someone else has: nobody.
constexpr uid_t ANOTHER_USER = 65534;
constexpr std::chrono::seconds QUICK{2};

class OwnFile : public scratchFolder {
 protected:
  fs::path file() const { return folder_ / "kept"; }
  fs::path elsewhere() const { return folder_ / "elsewhere"; }
};

TEST_F(OwnFile, ReadsTheUsersOwnRegularFileUpToTheBound) {
  write(file(), TEXT);
  EXPECT_EQ(platform::readOwnFile(file(), BOUND), TEXT);
  write(file(), std::string(BOUND, 'x'));
  EXPECT_EQ(platform::readOwnFile(file(), BOUND), std::string(BOUND, 'x'));
  write(file(), "");
  EXPECT_EQ(platform::readOwnFile(file(), BOUND), "");
}

struct plantedCase {
  const char* name;
  std::function<void(const fs::path& file, const fs::path& elsewhere)> plant;
};

TEST_F(OwnFile, RefusesAnythingButTheUsersOwnRegularFileWithoutWaiting) {
  const plantedCase cases[] = {
      {"missing", [](const fs::path&, const fs::path&) {}},
      {"past the bound",
       [](const fs::path& f, const fs::path&) { write(f, std::string(BOUND + 1, 'x')); }},
      {"a link to a file of the user's own",
       [](const fs::path& f, const fs::path& e) {
         write(e, TEXT);
         fs::create_symlink(e, f);
       }},
      {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
      // An ordinary open of a FIFO waits for a writer that never comes.
      {"a FIFO", [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
  };
  for (const plantedCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    fs::remove_all(elsewhere());
    c.plant(file(), elsewhere());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::readOwnFile(file(), BOUND), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, QUICK);
  }
}

TEST_F(OwnFile, RefusesAFileOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
  write(file(), TEXT);
  ASSERT_EQ(chown(file().c_str(), ANOTHER_USER, ANOTHER_USER), 0);
  EXPECT_EQ(platform::readOwnFile(file(), BOUND), std::nullopt);
}

TEST_F(OwnFile, ReplacingMakesTheMissingFoldersForTheUserAlone) {
  const fs::path deep = folder_ / "cache" / "chess" / "kept";
  ASSERT_TRUE(platform::replaceOwnFile(deep, TEXT));
  EXPECT_EQ(contents(deep), TEXT);
  for (const fs::path& made : {deep.parent_path(), deep.parent_path().parent_path()}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  EXPECT_EQ(fs::status(deep).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OwnFile, ReplacingPutsTheNewBytesInTheNamesPlaceAndLeavesNothingElse) {
  const plantedCase planted[] = {
      {"an old file", [](const fs::path& f, const fs::path&) { write(f, "old"); }},
      {"a link to another file",
       [](const fs::path& f, const fs::path& e) {
         write(e, "someone else's");
         fs::create_symlink(e, f);
       }},
  };
  for (const plantedCase& c : planted) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    fs::remove_all(elsewhere());
    c.plant(file(), elsewhere());
    ASSERT_TRUE(platform::replaceOwnFile(file(), TEXT));
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_EQ(contents(file()), TEXT);
    if (fs::exists(elsewhere())) {
      EXPECT_EQ(contents(elsewhere()), "someone else's");
    }
    EXPECT_EQ(namesIn(folder_).count("kept"), 1U);
    EXPECT_EQ(namesIn(folder_).size(), fs::exists(elsewhere()) ? 2U : 1U);
  }
}

TEST_F(OwnFile, AFileThatCannotBeReplacedLeavesNothingBehind) {
  write(folder_ / "cache", "a file where the folder should be");
  EXPECT_FALSE(platform::replaceOwnFile(folder_ / "cache" / "chess" / "kept", TEXT));
  fs::create_directory(file());
  write(file() / "inside", TEXT);
  EXPECT_FALSE(platform::replaceOwnFile(file(), TEXT));
  EXPECT_EQ(namesIn(folder_), (std::set<std::string>{"cache", "kept"}));
}

}  // namespace
}  // namespace shell::testing
