#include "replay/script_writer.h"

#include "pieces/board.h"
#include "replay/script_words.h"

namespace replay {
namespace {

std::string_view nameOf(pointerAction action) {
  for (const auto& [word, named] : POINTER_COMMANDS) {
    if (named == action) return word;
  }
  return {};
}

std::string squareName(pieces::squareIndex square) {
  return {static_cast<char>(FIRST_FILE + square.column),
          static_cast<char>(FIRST_RANK + pieces::ROWS - 1 - square.row)};
}

}  // namespace

std::string scriptLineFor(const pointerCommand& command) {
  return std::string(nameOf(command.action)) + " " + std::to_string(command.at.x) + " " +
         std::to_string(command.at.y);
}

std::string scriptLineFor(const dragCommand& command) {
  return std::string(DRAG) + " " + squareName(command.from) + " " + squareName(command.to);
}

}  // namespace replay
