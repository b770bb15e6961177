// One line of a replay script, read as a command or as the reason it is not one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "pieces/board.h"
#include "platform/input.h"

namespace replay {

enum class pointerAction { down, move, up };

// The left button pressed, the pointer moved, or the button released, at a window pixel.
struct pointerCommand {
  pointerAction action = pointerAction::move;
  platform::point at;
  friend bool operator==(const pointerCommand&, const pointerCommand&) = default;
};

// A whole drag with the left button, from the middle of one square to the middle of another.
struct dragCommand {
  pieces::squareIndex from;
  pieces::squareIndex to;
  friend bool operator==(const dragCommand&, const dragCommand&) = default;
};

// A blank line or a comment.
struct noCommand {
  friend bool operator==(const noCommand&, const noCommand&) = default;
};

struct parseError {
  std::uint64_t lineNumber = 0;
  std::string problem;
  friend bool operator==(const parseError&, const parseError&) = default;
};

using parsedLine = std::variant<noCommand, pointerCommand, dragCommand, parseError>;

// The command on one script line; lineNumber only names the line in an error.
parsedLine parseLine(std::string_view line, std::uint64_t lineNumber);

// A word as an error shows it: bytes that cannot be shown escaped (\x00), a long word cut
// after a few dozen bytes with an ellipsis.
std::string shownWord(std::string_view word);

// The one line of standard error that reports a malformed script line.
std::string errorMessage(const parseError& error);

}  // namespace replay
