// The game's command line: what it asks of the trace and the record.
#pragma once

#include <filesystem>
#include <ostream>
#include <variant>

#include "command_line/command_line.h"
#include "shell/game_options.h"

namespace shell {

// The launcher leaves the folder the command was typed in here before it enters the game's
// data folder, so that a file named on the command line is the one the user meant.
constexpr const char* CALLER_DIRECTORY_VARIABLE = "CHESS_CALLER_DIRECTORY";

// The game's options from its command line, a relative record file taken from `callerFolder`;
// or the status to end with, the answer or the problem written as commandLine::parse does.
std::variant<gameOptions, int> readGameOptions(int argc, char** argv,
                                               const std::filesystem::path& callerFolder,
                                               std::ostream& out, std::ostream& errors);

// readGameOptions on the process's own streams, from the folder the command was typed in.
std::variant<gameOptions, int> readGameOptions(int argc, char** argv);

}  // namespace shell
