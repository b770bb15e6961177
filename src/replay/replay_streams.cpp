#include "replay/replay_streams.h"

#include <unistd.h>

#include <iostream>

#include "output/descriptor_streams.h"
#include "pieces/trace.h"
#include "replay/script_runner.h"

namespace replay {
namespace {

constexpr const char* PROGRAM = "chess-replay";
constexpr const char* OUTPUT_NAME = "standard output";

int complain(const std::string& problem, int status) {
  std::cerr << PROGRAM << ": " << problem << '\n';
  return status;
}

}  // namespace

int replayFrom(int descriptor, const std::string& inputName) {
  output::descriptorInput scriptInput(descriptor);
  std::istream script(&scriptInput);
  output::descriptorOutput traceOutput(STDOUT_FILENO);
  std::ostream trace(&traceOutput);
  pieces::setTraceStream(&trace);

  const int status = runScript(script, std::cerr);
  pieces::setTraceStream(nullptr);
  if (const int error = traceOutput.finish()) {
    return complain(output::cannotWrite(OUTPUT_NAME, error), OUTPUT_LOST);
  }
  if (status == SCRIPT_PLAYED && scriptInput.error() != 0) {
    return complain(output::cannotRead(inputName, scriptInput.error()), MALFORMED_SCRIPT);
  }
  return status;
}

}  // namespace replay
