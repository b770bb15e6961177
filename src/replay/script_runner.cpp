#include "replay/script_runner.h"

#include <string>
#include <variant>

#include "pieces/trace.h"
#include "replay/headless_game.h"

namespace replay {

std::optional<parseError> playLine(scriptedPlay& player, std::string_view line, int lineNumber) {
  const parsedLine parsed = parseLine(line, lineNumber);
  if (const auto* error = std::get_if<parseError>(&parsed)) return *error;
  if (const auto* command = std::get_if<pointerCommand>(&parsed)) player.play(*command);
  if (const auto* command = std::get_if<dragCommand>(&parsed)) player.play(*command);
  return std::nullopt;
}

int runScript(std::istream& script, std::ostream& errors) {
  const headlessGame game;
  scriptedPlay player;
  std::string line;
  for (int lineNumber = 1; std::getline(script, line); ++lineNumber) {
    if (const std::optional<parseError> error = playLine(player, line, lineNumber)) {
      pieces::traceStream().flush();
      errors << errorMessage(*error) << '\n';
      return MALFORMED_SCRIPT;
    }
  }
  pieces::traceStream().flush();
  return SCRIPT_PLAYED;
}

}  // namespace replay
