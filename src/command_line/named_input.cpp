#include "command_line/named_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "command_line/command_line.h"

namespace commandLine {
namespace {

constexpr std::string_view STANDARD_INPUT = "-";

int cannotRead(const programUsage& program, const std::string& path, const char* reason,
               std::ostream& errors) {
  errors << program.name << ": cannot read " << path << ": " << reason << '\n' << std::flush;
  return WRONG_USAGE;
}

}  // namespace

std::variant<namedInput, int> openInput(const programUsage& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& errors) {
  std::variant<parsedLine, int> line = parse(program, argc, argv, out, errors);
  if (const int* status = std::get_if<int>(&line)) return *status;
  const std::optional<std::string>& operand = std::get<parsedLine>(line).operand;
  if (!operand || *operand == STANDARD_INPUT) return namedInput();
  // A folder opens as a file would and then reads as empty, which would pass for no input.
  std::error_code ignored;
  if (std::filesystem::is_directory(*operand, ignored)) {
    return cannotRead(program, *operand, std::strerror(EISDIR), errors);
  }
  errno = 0;
  namedInput input(*operand);
  if (!input.stream()) {
    return cannotRead(program, *operand, errno != 0 ? std::strerror(errno) : "cannot open", errors);
  }
  return input;
}

}  // namespace commandLine
