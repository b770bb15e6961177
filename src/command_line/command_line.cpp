#include "command_line/command_line.h"

#include <getopt.h>

#include <algorithm>

#include "command_line/usage_text.h"

namespace commandLine {
namespace {

// getopt_long's value for the option at index i of everyOption(); above every character, so
// that an unknown short option, which getopt_long reports by its character, is told apart.
constexpr int FIRST_OPTION_VALUE = 256;
// A leading colon: getopt_long returns ':' for a missing argument and prints nothing itself.
constexpr const char* NO_SHORT_OPTIONS = ":";

std::vector<option> getoptTable(const std::vector<optionUsage>& options,
                                std::vector<std::string>& names) {
  names.reserve(options.size());
  std::vector<option> table;
  for (std::size_t i = 0; i < options.size(); ++i) {
    names.emplace_back(options[i].name);
    table.push_back({names.back().c_str(),
                     options[i].argument.empty() ? no_argument : required_argument, nullptr,
                     FIRST_OPTION_VALUE + static_cast<int>(i)});
  }
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// True when the long option `given` ("--name" or "--name=value") abbreviates several options.
bool startsMoreThanOne(const std::string& given, const std::vector<optionUsage>& options) {
  const std::string_view name = std::string_view(given).substr(2).substr(0, given.find('=') - 2);
  return std::count_if(options.begin(), options.end(), [name](const optionUsage& option) {
           return option.name.starts_with(name);
         }) > 1;
}

// What is wrong with the option getopt_long just refused; `refusal` is what it returned.
std::string optionProblem(int refusal, const std::vector<optionUsage>& options, char** argv) {
  if (optopt > 0 && optopt < FIRST_OPTION_VALUE) {
    return "unknown option -" + std::string(1, static_cast<char>(optopt));
  }
  if (optopt == 0) {
    const std::string given = argv[optind - 1];
    return (startsMoreThanOne(given, options) ? "ambiguous option " : "unknown option ") + given;
  }
  const optionUsage& known = options[static_cast<std::size_t>(optopt - FIRST_OPTION_VALUE)];
  const std::string name = "--" + std::string(known.name);
  if (refusal == ':') return name + " needs " + std::string(known.argument);
  return name + " takes no argument";
}

}  // namespace

std::variant<parsedLine, int> parse(const programUsage& program, int argc, char** argv,
                                    std::ostream& out, std::ostream& errors) {
  const std::vector<optionUsage> options = everyOption(program);
  std::vector<std::string> names;
  const std::vector<option> table = getoptTable(options, names);
  parsedLine line;
  // Zero starts getopt_long afresh, as a second parse in one process needs.
  optind = 0;
  opterr = 0;
  for (int value;
       (value = getopt_long(argc, argv, NO_SHORT_OPTIONS, table.data(), nullptr)) != -1;) {
    if (value < FIRST_OPTION_VALUE) {
      return wrongUsage(program, optionProblem(value, options, argv), errors);
    }
    const optionUsage& given = options[static_cast<std::size_t>(value - FIRST_OPTION_VALUE)];
    if (given.name == HELP_OPTION.name) {
      out << usageText(program) << std::flush;
      return ANSWERED;
    }
    if (given.name == VERSION_OPTION.name) {
      out << versionLine(program.name) << std::flush;
      return ANSWERED;
    }
    line.options.push_back({given.name, given.argument.empty() ? "" : optarg});
  }
  const int operands = argc - optind;
  const int operandLimit = program.operand.empty() ? 0 : 1;
  if (operands > operandLimit) {
    return wrongUsage(program, "unexpected argument " + std::string(argv[optind + operandLimit]),
                      errors);
  }
  if (operands == 1) line.operand = argv[optind];
  return line;
}

int wrongUsage(const programUsage& program, std::string_view problem, std::ostream& errors) {
  errors << program.name << ": " << problem << '\n' << usageText(program) << std::flush;
  return WRONG_USAGE;
}

}  // namespace commandLine
