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
  EXPECT_EQ(inProgressFile(collection, "0a1f"), "/data/chess/games.pgn.in-progress-0a1f");
  using kind = inProgressPart::kind;
  const struct {
    const char* file;
    const char* game;  // none for a file of no game in progress
    kind what;
  } cases[] = {
      {"/data/chess/games.pgn.in-progress-0a1f", "0a1f", kind::save},
      {"/data/chess/games.pgn.in-progress-0a1f.lock", "0a1f", kind::lock},
      {"/data/chess/games.pgn.in-progress-0a1f.5c0ffee15c0ffee1.tmp", "0a1f", kind::temporary},
      {"/data/chess/games.pgn.in-progress-0a1f.lock.5c0ffee15c0ffee1.tmp", "0a1f", kind::temporary},
      // As earlier versions named a game's files, by its program's process number.
      {"/data/chess/games.pgn.in-progress-42", "42", kind::save},
      {"/data/chess/games.pgn.in-progress-42.tmp", "42", kind::temporary},
      {"/data/chess/games.pgn.in-progress-42.tmp.lock", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-42.lock.tmp", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-0a1f.x.tmp", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-.lock", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-4x2", nullptr, kind::save},
      {"/data/chess/games.pgn.in-progress-0A1F", nullptr, kind::save},
      {"/data/chess/other.pgn.in-progress-42", nullptr, kind::save},
      {"/elsewhere/games.pgn.in-progress-42", nullptr, kind::save},
  };
  for (const auto& c : cases) {
    const std::optional<inProgressPart> part = inProgressPartOf(collection, c.file);
    ASSERT_EQ(part.has_value(), c.game != nullptr) << c.file;
    if (!part) continue;
    EXPECT_EQ(part->game, c.game) << c.file;
    EXPECT_EQ(part->what, c.what) << c.file;
  }
}

}  // namespace
}  // namespace collection
