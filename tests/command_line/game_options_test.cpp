// The game's command line read into its options, a relative record file taken from the folder
// the command was typed in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/game_command_line.h"
#include "tests/command_line/command_line_args.h"

namespace shell {
namespace {

const std::filesystem::path TYPED_IN = "/home/player/games";
constexpr int WRONG_USAGE = 2;

struct readLine {
  std::vector<std::string> arguments;
  bool trace;
  recordChoice record;
  std::filesystem::path recordFile;
};

TEST(GameOptions, EachOptionAndTheLastOfTheRecordChoicesCount) {
  const readLine cases[] = {
      {{}, true, recordChoice::collection, ""},
      {{"--no-trace"}, false, recordChoice::collection, ""},
      {{"--record", "kept.pgn"}, true, recordChoice::file, "/home/player/games/kept.pgn"},
      {{"--record=../kept.pgn"}, true, recordChoice::file, "/home/player/games/../kept.pgn"},
      {{"--record", "/tmp/kept.pgn"}, true, recordChoice::file, "/tmp/kept.pgn"},
      {{"--rec", "kept.pgn", "--no-t"}, false, recordChoice::file, "/home/player/games/kept.pgn"},
      {{"--no-record"}, true, recordChoice::none, ""},
      {{"--record", "kept.pgn", "--no-record"}, true, recordChoice::none, ""},
      {{"--no-record", "--record", "kept.pgn"},
       true,
       recordChoice::file,
       "/home/player/games/kept.pgn"},
      {{"--no-trace", "--no-record"}, false, recordChoice::none, ""},
      {{"--record", "--no-trace"}, true, recordChoice::file, "/home/player/games/--no-trace"},
  };
  for (const auto& [arguments, trace, record, recordFile] : cases) {
    commandLine::commandLineArgs line("chess", arguments);
    std::ostringstream out, errors;
    const std::variant<gameOptions, int> read =
        readGameOptions(line.argc(), line.argv(), TYPED_IN, out, errors);
    const std::string shown = ::testing::PrintToString(arguments);
    ASSERT_TRUE(std::holds_alternative<gameOptions>(read)) << shown << errors.str();
    const gameOptions& options = std::get<gameOptions>(read);
    EXPECT_EQ(options.trace, trace) << shown;
    EXPECT_EQ(options.record, record) << shown;
    EXPECT_EQ(options.recordFile, recordFile) << shown;
    EXPECT_EQ(out.str() + errors.str(), "") << shown;
  }
}

TEST(GameOptions, ResumeAsksForTheGameLeftUnfinished) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{}, false}, {{"--resume"}, true}, {{"--res", "--no-trace"}, true}};
  for (const auto& [arguments, resume] : cases) {
    commandLine::commandLineArgs line("chess", arguments);
    std::ostringstream out, errors;
    const std::variant<gameOptions, int> read =
        readGameOptions(line.argc(), line.argv(), TYPED_IN, out, errors);
    ASSERT_TRUE(std::holds_alternative<gameOptions>(read)) << errors.str();
    EXPECT_EQ(std::get<gameOptions>(read).resume, resume) << ::testing::PrintToString(arguments);
  }
}

struct wrongLine {
  std::vector<std::string> arguments;
  std::string problem;  // the first line on standard error
};

TEST(GameOptions, AWrongLineNamesItsProblemAboveTheUsage) {
  const wrongLine cases[] = {
      {{"--trace"}, "chess: unknown option --trace"},
      {{"--no-trace", "-n"}, "chess: unknown option -n"},
      {{"--no"}, "chess: ambiguous option --no"},
      {{"--record"}, "chess: --record needs FILE"},
      {{"--record="}, "chess: --record needs FILE"},
      {{"--record", ""}, "chess: --record needs FILE"},
      {{"--no-trace=yes"}, "chess: --no-trace takes no argument"},
      {{"--no-record", "kept.pgn"}, "chess: unexpected argument kept.pgn"},
      {{"--", "--help"}, "chess: unexpected argument --help"},
  };
  for (const auto& [arguments, problem] : cases) {
    commandLine::commandLineArgs line("chess", arguments);
    std::ostringstream out, errors;
    const std::variant<gameOptions, int> read =
        readGameOptions(line.argc(), line.argv(), TYPED_IN, out, errors);
    const std::string shown = ::testing::PrintToString(arguments);
    ASSERT_TRUE(std::holds_alternative<int>(read)) << shown;
    EXPECT_EQ(std::get<int>(read), WRONG_USAGE) << shown;
    EXPECT_EQ(out.str(), "") << shown;
    const std::string text = errors.str();
    EXPECT_EQ(text.substr(0, text.find('\n')), problem) << shown;
    EXPECT_NE(text.find("\nUsage: chess [OPTION]...\n"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace shell
