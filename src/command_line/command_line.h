// Reading a program's command line: its options and operand, --help, --version, and the usage
// for a command line that is wrong.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "command_line/program_usage.h"

namespace commandLine {

// The status of a program that answered --help or --version.
constexpr int ANSWERED = 0;
// The status for an unknown option, a missing or surplus argument, or an unreadable input.
constexpr int WRONG_USAGE = 2;

struct givenOption {
  std::string_view name;  // as the program's usage has it, however abbreviated on the line
  std::string argument;   // empty for an option that takes none
};

struct parsedLine {
  std::vector<givenOption> options;  // in the order given
  std::optional<std::string> operand;
};

// Reads the arguments after argv[0], options and operand in any order ("--" ends the options).
// --help and --version write their answer to `out`; a wrong command line writes what is wrong
// and the usage to `errors`. Either way the status to end with comes back instead of the line.
std::variant<parsedLine, int> parse(const programUsage& program, int argc, char** argv,
                                    std::ostream& out, std::ostream& errors);

// For a problem the program finds in a parsed line: writes it and the usage to `errors` and
// returns WRONG_USAGE.
int wrongUsage(const programUsage& program, std::string_view problem, std::ostream& errors);

}  // namespace commandLine
