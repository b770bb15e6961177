// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>

#include "command_line/program_usage.h"

namespace commandLine {

// The usage line, the summary, every option with what it does, --help and --version last, and
// the keys the program answers in its window, if any.
std::string usageText(const programUsage& program);
// The program's name and the version of the build, with the package's name in brackets for a
// program that is not the package's namesake.
std::string versionLine(std::string_view programName);

}  // namespace commandLine
