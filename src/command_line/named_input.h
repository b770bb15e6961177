// The input of a program that reads one file or, for "-" or none, standard input.
#pragma once

#include <fstream>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "command_line/program_usage.h"

namespace commandLine {

class namedInput {
 public:
  // Standard input.
  namedInput() = default;
  // The file at `path`, opened for reading.
  explicit namedInput(const std::string& path) : file_(path, std::ios::binary), fromFile_(true) {}

  std::istream& stream() { return fromFile_ ? file_ : std::cin; }

 private:
  std::ifstream file_;
  bool fromFile_ = false;
};

// Parses the command line of `program`, which reads its operand, and opens that input. The
// status to end with comes back instead when the line was answered or wrong (see parse), or
// when the file cannot be read, for which one line naming it and why goes to `errors`.
std::variant<namedInput, int> openInput(const programUsage& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& errors);

}  // namespace commandLine
