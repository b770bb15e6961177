// The shared parser on a program that takes one optional operand: where the operand may stand,
// what --help and --version answer, and that the first of them ends the reading; and the keys
// of a program with a window, in its usage.
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/command_line/command_line_args.h"

namespace commandLine {
namespace {

const programUsage FILTER = {"chess-filter", "Filters a trace.", "TRACE", {}};
const std::string USAGE =
    "Usage: chess-filter [OPTION]... [TRACE]\n"
    "Filters a trace.\n"
    "Reads TRACE, or standard input when it is - or not given.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

struct parsedCase {
  std::vector<std::string> arguments;
  std::optional<std::string> operand;
};

TEST(CommandLine, TheOperandStandsAnywhereAndDashDashEndsTheOptions) {
  const parsedCase cases[] = {
      {{}, std::nullopt}, {{"game.trace"}, "game.trace"}, {{"-"}, "-"},
      {{"--", "-"}, "-"}, {{"--", "--help"}, "--help"},
  };
  for (const auto& [arguments, operand] : cases) {
    commandLineArgs line("chess-filter", arguments);
    std::ostringstream out, errors;
    const std::variant<parsedLine, int> parsed =
        parse(FILTER, line.argc(), line.argv(), out, errors);
    const std::string shown = ::testing::PrintToString(arguments);
    ASSERT_TRUE(std::holds_alternative<parsedLine>(parsed)) << shown << errors.str();
    EXPECT_EQ(std::get<parsedLine>(parsed).operand, operand) << shown;
    EXPECT_EQ(out.str() + errors.str(), "") << shown;
  }
}

struct answeredCase {
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string errors;
};

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndAWrongLineOnStandardError) {
  const std::string version = "chess-filter (chess) " CHESS_VERSION "\n";
  const answeredCase cases[] = {
      {{"--help"}, ANSWERED, USAGE, ""},
      {{"game.trace", "--help"}, ANSWERED, USAGE, ""},
      {{"--he"}, ANSWERED, USAGE, ""},
      {{"--version"}, ANSWERED, version, ""},
      {{"--version", "--help"}, ANSWERED, version, ""},
      {{"--version", "--bogus"}, ANSWERED, version, ""},
      {{"--bogus", "--version"}, WRONG_USAGE, "", "chess-filter: unknown option --bogus\n" + USAGE},
      {{"one", "two"}, WRONG_USAGE, "", "chess-filter: unexpected argument two\n" + USAGE},
      {{"-x"}, WRONG_USAGE, "", "chess-filter: unknown option -x\n" + USAGE},
  };
  for (const auto& [arguments, status, expectedOut, expectedErrors] : cases) {
    commandLineArgs line("chess-filter", arguments);
    std::ostringstream out, errors;
    const std::variant<parsedLine, int> parsed =
        parse(FILTER, line.argc(), line.argv(), out, errors);
    const std::string shown = ::testing::PrintToString(arguments);
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << shown;
    EXPECT_EQ(std::get<int>(parsed), status) << shown;
    EXPECT_EQ(out.str(), expectedOut) << shown;
    EXPECT_EQ(errors.str(), expectedErrors) << shown;
  }
}

TEST(CommandLine, KeysFollowTheOptionsInAColumnOfTheirOwn) {
  const programUsage window = {
      "chess-window", "Shows a board.", "", {}, {{"G", "begin"}, {"Home, End", "go to an end"}}};
  commandLineArgs line("chess-window", {"--help"});
  std::ostringstream out, errors;
  EXPECT_EQ(std::get<int>(parse(window, line.argc(), line.argv(), out, errors)), ANSWERED);
  EXPECT_EQ(out.str(),
            "Usage: chess-window [OPTION]...\n"
            "Shows a board.\n"
            "\n"
            "Options:\n"
            "  --help     show this help and exit\n"
            "  --version  show the version and exit\n"
            "\n"
            "Keys in the window:\n"
            "  G          begin\n"
            "  Home, End  go to an end\n");
}

}  // namespace
}  // namespace commandLine
