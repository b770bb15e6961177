#include "replay/script_runner.h"

#include <string>
#include <variant>

#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "streams/bounded_lines.h"

namespace replay {
namespace {

constexpr char COMMENT = '#';
constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

// A line cut short outside a comment holds more than any command: the words kept show what is
// wrong with it if they can, else its length does.
parseError overlongLine(std::string_view kept, std::uint64_t lineNumber) {
  const parsedLine parsed = parseLine(kept, lineNumber);
  if (const auto* error = std::get_if<parseError>(&parsed)) return *error;
  return {lineNumber, "longer than " + std::to_string(SCRIPT_LINE_LIMIT) + " bytes"};
}

}  // namespace

std::optional<parseError> playLine(scriptedPlay& player, std::string_view line,
                                   std::uint64_t lineNumber) {
  const parsedLine parsed = parseLine(line, lineNumber);
  if (const auto* error = std::get_if<parseError>(&parsed)) return *error;
  if (const auto* command = std::get_if<pointerCommand>(&parsed)) player.play(*command);
  if (const auto* command = std::get_if<dragCommand>(&parsed)) player.play(*command);
  return std::nullopt;
}

int runScript(std::streambuf& script, std::ostream& errors) {
  const headlessGame game;
  scriptedPlay player;
  // Empty lines play nothing; passed over in a run, a script of millions costs little.
  streams::boundedLines lines(script, SCRIPT_LINE_LIMIT, streams::emptyLines::passedOver);
  // Editors write one.
  lines.dropLeading(BYTE_ORDER_MARK);
  while (const std::optional<streams::boundedLine> line = lines.next()) {
    std::optional<parseError> error;
    if (line->cut && line->text.find(COMMENT) == std::string_view::npos) {
      error = overlongLine(line->text, line->number);
    } else {
      error = playLine(player, line->text, line->number);
    }
    if (error) {
      pieces::handOverTrace();
      errors << errorMessage(*error) << '\n';
      return MALFORMED_SCRIPT;
    }
  }
  pieces::handOverTrace();
  return SCRIPT_PLAYED;
}

}  // namespace replay
