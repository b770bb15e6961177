// Malformed scripts given to the real chess-replay binary on its standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace replay {
namespace {

namespace fs = std::filesystem;

constexpr int MALFORMED_STATUS = 2;

struct programRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReplayProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ =
        fs::temp_directory_path() / ("replay_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the binary with the script on its standard input, through files so that both
  // output streams and the exit status are kept apart.
  programRun run(const std::string& script) {
    std::ofstream(folder_ / "script") << script;
    const std::string command =
        std::string("'") + REPLAY_PROGRAM + "' < '" + (folder_ / "script").string() + "' > '" +
        (folder_ / "out").string() + "' 2> '" + (folder_ / "err").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contentsOf(folder_ / "out"),
            contentsOf(folder_ / "err")};
  }

 private:
  fs::path folder_;
};

struct malformedScript {
  std::string playable;  // the lines before the malformed one
  std::string malformed;
  std::string error;  // the one line expected on standard error
};

TEST_F(ReplayProgram, StopsAtAMalformedLineWithItsNumberAndTheTraceUpToIt) {
  const malformedScript cases[] = {
      {"", "jump 1 2\n", "line 1: unknown command \"jump\"\n"},
      {"# white first\n\ndrag e2 e4\n", "down 300\n",
       "line 4: missing argument: \"down\" takes X Y\n"},
      {"drag e2 e4\ndrag e7 e5\n", "move 300 3OO\n", "line 3: \"3OO\" is not a whole number\n"},
      {"drag e2 e4\n", "drag e7 e9\ndrag e7 e5\n", "line 2: \"e9\" is not a square (a1 to h8)\n"},
  };
  for (const auto& [playable, malformed, error] : cases) {
    const programRun prefix = run(playable);
    ASSERT_EQ(prefix.status, 0) << prefix.err;
    const programRun stopped = run(playable + malformed);
    EXPECT_EQ(stopped.status, MALFORMED_STATUS) << malformed;
    EXPECT_EQ(stopped.err, error);
    EXPECT_EQ(stopped.out, prefix.out) << malformed;
  }
}

TEST_F(ReplayProgram, AWellFormedScriptEndsWithStatusZeroAndNothingOnStandardError) {
  const programRun played = run("drag e2 e4\n# a comment\n\ndrag e7 e5\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "");
  EXPECT_NE(played.out, "");
}

}  // namespace
}  // namespace replay
