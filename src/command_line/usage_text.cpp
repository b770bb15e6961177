#include "command_line/usage_text.h"

#include <algorithm>

namespace commandLine {
namespace {

constexpr std::string_view PACKAGE = CHESS_PACKAGE;
constexpr std::string_view VERSION = CHESS_VERSION;
constexpr std::size_t ENTRY_INDENT = 2;
constexpr std::size_t DESCRIPTION_GAP = 2;

// One line of a list in the usage: what is typed or pressed, then what it does.
struct usageEntry {
  std::string column;
  std::string_view description;
};

// The entries one a line, their descriptions lined up after the widest column.
std::string listed(const std::vector<usageEntry>& entries) {
  std::size_t width = 0;
  for (const usageEntry& entry : entries) width = std::max(width, entry.column.size());
  std::string text;
  for (const usageEntry& entry : entries) {
    text += std::string(ENTRY_INDENT, ' ') + entry.column +
            std::string(width - entry.column.size() + DESCRIPTION_GAP, ' ') +
            std::string(entry.description) + "\n";
  }
  return text;
}

std::string optionsListed(const programUsage& program) {
  std::vector<usageEntry> entries;
  for (const optionUsage& option : everyOption(program)) {
    std::string column = "--" + std::string(option.name);
    if (!option.argument.empty()) column += " " + std::string(option.argument);
    entries.push_back({column, option.description});
  }
  return listed(entries);
}

std::string keysListed(const programUsage& program) {
  std::vector<usageEntry> entries;
  for (const keyUsage& key : program.keys)
    entries.push_back({std::string(key.name), key.description});
  return listed(entries);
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
  text += "\nOptions:\n" + optionsListed(program);
  if (!program.keys.empty()) text += "\nKeys in the window:\n" + keysListed(program);
  return text;
}

std::string versionLine(std::string_view programName) {
  std::string line(programName);
  if (programName != PACKAGE) line += " (" + std::string(PACKAGE) + ")";
  return line + " " + std::string(VERSION) + "\n";
}

}  // namespace commandLine
