#include "replay/script_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace replay {
namespace {

constexpr int LINE = 7;

struct acceptedLine {
  std::string text;
  parsedLine expected;
};

TEST(ScriptParser, AcceptsEveryCommandFormCommentsAndBlankLines) {
  const acceptedLine cases[] = {
      {"down 337 487", pointerCommand{pointerAction::down, {337, 487}}},
      {"move 0 599", pointerCommand{pointerAction::move, {0, 599}}},
      {"  up\t10   20  ", pointerCommand{pointerAction::up, {10, 20}}},
      {"move 1 2\r", pointerCommand{pointerAction::move, {1, 2}}},
      {"move 1 2 # after the command", pointerCommand{pointerAction::move, {1, 2}}},
      {"drag e2 e4", dragCommand{{4, 6}, {4, 4}}},
      {"drag a1 h8", dragCommand{{0, 7}, {7, 0}}},
      {"", noCommand{}},
      {" \t ", noCommand{}},
      {"# drag e2 e4", noCommand{}},
      {"   # indented", noCommand{}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parseLine(text, LINE), expected) << '"' << text << '"';
  }
}

struct rejectedLine {
  std::string text;
  std::string problem;
};

TEST(ScriptParser, RejectsEachMalformedKindNamingTheProblem) {
  const rejectedLine cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"DOWN 1 2", "unknown command \"DOWN\""},
      {"down 1", "missing argument: \"down\" takes X Y"},
      {"up", "missing argument: \"up\" takes X Y"},
      {"drag e2", "missing argument: \"drag\" takes FROM TO"},
      {"move 1 2 3", "extra argument \"3\": \"move\" takes X Y"},
      {"drag e2 e4 e5", "extra argument \"e5\": \"drag\" takes FROM TO"},
      {"move x 2", "\"x\" is not a whole number"},
      {"move 1 2.5", "\"2.5\" is not a whole number"},
      {"move +1 2", "\"+1\" is not a whole number"},
      {"move 600 2", "600 lies outside the window (0 to 599)"},
      {"move 1 -1", "-1 lies outside the window (0 to 599)"},
      {"move 99999999999 1", "99999999999 lies outside the window (0 to 599)"},
      {"drag e2 i4", "\"i4\" is not a square (a1 to h8)"},
      {"drag e0 e4", "\"e0\" is not a square (a1 to h8)"},
      {"drag e9 e4", "\"e9\" is not a square (a1 to h8)"},
      {"drag E2 e4", "\"E2\" is not a square (a1 to h8)"},
      {"drag e22 e4", "\"e22\" is not a square (a1 to h8)"},
  };
  for (const auto& [text, problem] : cases) {
    EXPECT_EQ(parseLine(text, LINE), (parsedLine{parseError{LINE, problem}})) << text;
  }
}

TEST(ScriptParser, TheErrorLineNamesTheLineNumberFirst) {
  EXPECT_EQ(errorMessage({12, "unknown command \"jump\""}), "line 12: unknown command \"jump\"");
}

}  // namespace
}  // namespace replay
