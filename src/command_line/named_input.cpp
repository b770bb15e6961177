#include "command_line/named_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "command_line/command_line.h"
#include "streams/descriptor_streams.h"

namespace commandLine {
namespace {

constexpr std::string_view STANDARD_INPUT_OPERAND = "-";
constexpr const char* STANDARD_INPUT_NAME = "standard input";

}  // namespace

std::variant<namedInput, int> openInput(const programUsage& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& errors) {
  std::variant<parsedLine, int> line = parse(program, argc, argv, out, errors);
  if (const int* status = std::get_if<int>(&line)) return *status;
  const std::optional<std::string>& operand = std::get<parsedLine>(line).operand;
  if (!operand || *operand == STANDARD_INPUT_OPERAND) {
    return namedInput{STDIN_FILENO, STANDARD_INPUT_NAME};
  }
  // A folder opens too; reading it then fails with EISDIR, which the reader reports.
  const int descriptor = ::open(operand->c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    errors << program.name << ": " << streams::cannotRead(*operand, errno) << '\n' << std::flush;
    return WRONG_USAGE;
  }
  return namedInput{descriptor, *operand};
}

}  // namespace commandLine
