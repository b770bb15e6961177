// Any bytes as a replay script, played from a fresh starting position through the game
// screen's event steps: the run must end cleanly or with the one line naming a malformed line.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "pieces/trace.h"
#include "replay/script_runner.h"

namespace {

constexpr std::string_view ERROR_START = "line ";
constexpr std::string_view NUMBER_END = ": ";

// Only whether the run ends cleanly matters here, not what it writes.
std::ostream& discardedTrace() {
  static std::ostream nowhere(nullptr);
  return nowhere;
}

// "line N: problem", a single line.
bool isOneErrorLine(std::string_view errors) {
  if (!errors.starts_with(ERROR_START) || !errors.ends_with('\n')) return false;
  if (errors.find('\n') != errors.size() - 1) return false;
  std::size_t end = ERROR_START.size();
  while (end < errors.size() && std::isdigit(static_cast<unsigned char>(errors[end]))) ++end;
  return end > ERROR_START.size() && errors.substr(end).starts_with(NUMBER_END);
}

}  // namespace

// Points the trace away before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pieces::setTraceStream(&discardedTrace());
  return 0;
}

// Plays one input; anything but a clean run or a clean error aborts, which libFuzzer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::stringbuf script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream errors;
  const int status = replay::runScript(script, errors);
  const bool played = status == replay::SCRIPT_PLAYED && errors.str().empty();
  const bool refused = status == replay::MALFORMED_SCRIPT && isOneErrorLine(errors.str());
  if (!played && !refused) std::abort();
  return 0;
}
