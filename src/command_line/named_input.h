// The input of a program that reads one file or, for "-" or none, standard input.
#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "command_line/program_usage.h"

namespace commandLine {

struct namedInput {
  int descriptor;    // open for reading
  std::string name;  // for what is written about it: the path, or "standard input"
};

// Parses the command line of `program`, which reads its operand, and opens that input. The
// status to end with comes back instead when the line was answered or wrong (see parse), or
// when the file cannot be opened, for which one line naming it and why goes to `errors`.
std::variant<namedInput, int> openInput(const programUsage& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& errors);

}  // namespace commandLine
