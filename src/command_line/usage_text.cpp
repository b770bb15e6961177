#include "command_line/usage_text.h"

#include <algorithm>

namespace commandLine {
namespace {

constexpr std::string_view PACKAGE = CHESS_PACKAGE;
constexpr std::string_view VERSION = CHESS_VERSION;
constexpr std::size_t OPTION_INDENT = 2;
constexpr std::size_t DESCRIPTION_GAP = 2;

std::string optionColumn(const optionUsage& option) {
  std::string column = std::string(OPTION_INDENT, ' ') + "--" + std::string(option.name);
  if (!option.argument.empty()) column += " " + std::string(option.argument);
  return column;
}

}  // namespace

std::string usageText(const programUsage& program) {
  std::string text = "Usage: " + std::string(program.name) + " [OPTION]...";
  if (!program.operand.empty()) text += " [" + std::string(program.operand) + "]";
  text += "\n" + std::string(program.summary) + "\n";
  if (!program.operand.empty()) {
    text += "Reads " + std::string(program.operand) +
            ", or standard input when it is - or not given.\n";
  }
  text += "\nOptions:\n";
  const std::vector<optionUsage> options = everyOption(program);
  std::size_t width = 0;
  for (const optionUsage& option : options) width = std::max(width, optionColumn(option).size());
  for (const optionUsage& option : options) {
    const std::string column = optionColumn(option);
    text += column + std::string(width - column.size() + DESCRIPTION_GAP, ' ') +
            std::string(option.description) + "\n";
  }
  return text;
}

std::string versionLine(std::string_view programName) {
  std::string line(programName);
  if (programName != PACKAGE) line += " (" + std::string(PACKAGE) + ")";
  return line + " " + std::string(VERSION) + "\n";
}

}  // namespace commandLine
