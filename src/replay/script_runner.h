// A whole replay script played from the starting position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "replay/script_parser.h"
#include "replay/scripted_play.h"

namespace replay {

constexpr int SCRIPT_PLAYED = 0;
constexpr int OUTPUT_LOST = 1;
constexpr int MALFORMED_SCRIPT = 2;
// Far more than any command with its arguments; a comment may run on past it.
constexpr std::size_t SCRIPT_LINE_LIMIT = 1024;

// Plays one script line through `player`; a malformed line plays nothing and is returned as
// the error it is. lineNumber only names the line in the error.
std::optional<parseError> playLine(scriptedPlay& player, std::string_view line,
                                   std::uint64_t lineNumber);

// Plays every line of the script, the rules writing their trace as in the game. A byte-order mark
// at its start is skipped; a line longer than SCRIPT_LINE_LIMIT is malformed unless what is kept
// of it holds a comment. At the first malformed line it stops, flushes the trace, writes one line
// naming the line and the problem to `errors` and returns MALFORMED_SCRIPT; otherwise
// SCRIPT_PLAYED.
int runScript(std::streambuf& script, std::ostream& errors);

}  // namespace replay
