// What a program accepts on its command line, as its usage shows it.
#pragma once

#include <string_view>
#include <vector>

namespace commandLine {

// An option besides --help and --version, which every program takes.
struct optionSpec {
  std::string_view name;         // without the leading dashes
  std::string_view argument;     // its argument's name in the usage; empty when it takes none
  std::string_view description;  // what it does, for the usage
};

struct programSpec {
  std::string_view name;
  std::string_view summary;  // one line on what the program does
  // The name of the one optional operand, such as "TRACE", where "-" or none is standard input;
  // empty when the program takes no operand.
  std::string_view operand;
  std::vector<optionSpec> options;
};

inline constexpr optionSpec HELP_OPTION{"help", "", "show this help and exit"};
inline constexpr optionSpec VERSION_OPTION{"version", "", "show the version and exit"};

// The program's options followed by --help and --version.
inline std::vector<optionSpec> everyOption(const programSpec& program) {
  std::vector<optionSpec> options = program.options;
  options.push_back(HELP_OPTION);
  options.push_back(VERSION_OPTION);
  return options;
}

}  // namespace commandLine
