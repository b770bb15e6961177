#include "replay/script_runner.h"

#include <string>
#include <variant>

#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/scripted_play.h"

namespace replay {

int runScript(std::istream& script, std::ostream& errors) {
  const headlessGame game;
  scriptedPlay player;
  std::string line;
  for (int lineNumber = 1; std::getline(script, line); ++lineNumber) {
    const parsedLine parsed = parseLine(line, lineNumber);
    if (const auto* error = std::get_if<parseError>(&parsed)) {
      pieces::traceStream().flush();
      errors << errorMessage(*error) << '\n';
      return MALFORMED_SCRIPT;
    }
    if (const auto* command = std::get_if<pointerCommand>(&parsed)) player.play(*command);
    if (const auto* command = std::get_if<dragCommand>(&parsed)) player.play(*command);
  }
  pieces::traceStream().flush();
  return SCRIPT_PLAYED;
}

}  // namespace replay
