#include "replay/replay_streams.h"

#include <unistd.h>

#include <iostream>

#include "pieces/trace.h"
#include "replay/script_runner.h"
#include "streams/descriptor_streams.h"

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
  streams::descriptorInput script(descriptor);
  streams::descriptorOutput traceOutput(STDOUT_FILENO);
  std::ostream trace(&traceOutput);
  pieces::setTraceStream(&trace);

  const int status = runScript(script, std::cerr);
  pieces::setTraceStream(nullptr);
  if (const int error = traceOutput.finish()) {
    return complain(streams::cannotWrite(OUTPUT_NAME, error), OUTPUT_LOST);
  }
  if (status == SCRIPT_PLAYED && script.error() != 0) {
    return complain(streams::cannotRead(inputName, script.error()), MALFORMED_SCRIPT);
  }
  return status;
}

}  // namespace replay
