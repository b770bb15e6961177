// What a program accepts on its command line, as its usage shows it.
#pragma once

#include <string_view>
#include <vector>

namespace commandLine {

// An option besides --help and --version, which every program takes.
struct optionUsage {
  std::string_view name;         // without the leading dashes
  std::string_view argument;     // its argument's name in the usage; empty when it takes none
  std::string_view description;  // what it does, for the usage
};

// A key, or a group of keys that go together, that the program answers in its window.
struct keyUsage {
  std::string_view name;         // as printed on the key: "G"; a group as "Home, End"
  std::string_view description;  // what it does, and where, for the usage
};

struct programUsage {
  std::string_view name;
  std::string_view summary;  // one line on what the program does
  // The name of the one optional operand, such as "TRACE", where "-" or none is standard input;
  // empty when the program takes no operand.
  std::string_view operand;
  std::vector<optionUsage> options;
  std::vector<keyUsage> keys{};  // empty for a program without a window
};

inline constexpr optionUsage HELP_OPTION{"help", "", "show this help and exit"};
inline constexpr optionUsage VERSION_OPTION{"version", "", "show the version and exit"};

// The program's options followed by --help and --version.
inline std::vector<optionUsage> everyOption(const programUsage& program) {
  std::vector<optionUsage> options = program.options;
  options.push_back(HELP_OPTION);
  options.push_back(VERSION_OPTION);
  return options;
}

}  // namespace commandLine
