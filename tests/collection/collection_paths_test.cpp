// Where the collection goes, as the data folder variables say.
#include "collection/collection_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace collection {
namespace {

// Sets a variable for the test's length, or unsets it, and puts back what was there.
class scopedVariable {
 public:
  scopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~scopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(CollectionPaths, TheDataFolderVariableWhenAbsoluteElseTheOneUnderHome) {
  const struct {
    const char* dataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/a", "/data/chess/games.pgn"},
      {nullptr, "/home/a", "/home/a/.local/share/chess/games.pgn"},
      {"", "/home/a", "/home/a/.local/share/chess/games.pgn"},
      {"relative/data", "/home/a", "/home/a/.local/share/chess/games.pgn"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    const scopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const scopedVariable home("HOME", c.home);
    EXPECT_EQ(defaultCollection(), std::filesystem::path(c.expected))
        << (c.dataHome ? c.dataHome : "unset");
  }
}

TEST(CollectionPaths, EachFileOfAGameInProgressIsTakenForThatGameAndNoOtherFile) {
  const std::filesystem::path collection = "/data/chess/games.pgn";
  EXPECT_EQ(inProgressFile(collection, 42), "/data/chess/games.pgn.in-progress-42");
  const struct {
    const char* file;
    const char* game;
  } cases[] = {
      {"/data/chess/games.pgn.in-progress-42", "/data/chess/games.pgn.in-progress-42"},
      {"/data/chess/games.pgn.in-progress-42.lock", "/data/chess/games.pgn.in-progress-42"},
      {"/data/chess/games.pgn.in-progress-42.tmp", "/data/chess/games.pgn.in-progress-42"},
      {"/data/chess/games.pgn.in-progress-42.tmp.lock", ""},
      {"/data/chess/games.pgn.in-progress-42.lock.tmp", ""},
      {"/data/chess/games.pgn.in-progress-", ""},
      {"/data/chess/games.pgn.in-progress-.lock", ""},
      {"/data/chess/games.pgn.in-progress-4x2", ""},
      {"/data/chess/other.pgn.in-progress-42", ""},
      {"/elsewhere/games.pgn.in-progress-42", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inProgressOwning(collection, c.file), std::filesystem::path(c.game)) << c.file;
  }
}

}  // namespace
}  // namespace collection
