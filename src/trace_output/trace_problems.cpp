#include "trace_output/trace_problems.h"

#include <cerrno>
#include <system_error>

namespace traceOutput {
namespace {

constexpr std::size_t BYTES_PER_MEGABYTE = 1024 * 1024;
constexpr std::chrono::milliseconds::rep MILLISECONDS_PER_SECOND = 1000;

std::string bytesText(std::size_t bytes) {
  if (bytes >= BYTES_PER_MEGABYTE && bytes % BYTES_PER_MEGABYTE == 0) {
    return std::to_string(bytes / BYTES_PER_MEGABYTE) + " MB";
  }
  return std::to_string(bytes) + " bytes";
}

std::string durationText(std::chrono::milliseconds limit) {
  const auto milliseconds = limit.count();
  if (milliseconds % MILLISECONDS_PER_SECOND == 0) {
    return std::to_string(milliseconds / MILLISECONDS_PER_SECOND) + " s";
  }
  return std::to_string(milliseconds) + " ms";
}

}  // namespace

std::string writeFailure(int error) {
  // The message text comes from strerror_r, which unlike strerror is safe on any thread.
  const std::string reason = std::error_code(error, std::generic_category()).message();
  const char* what = error == EPIPE || error == EBADF ? "closed" : "failed";
  return std::string("trace output ") + what + ": " + reason + "; the game goes on without it";
}

std::string traceCut(std::uint64_t firstDroppedLine, std::size_t byteBound) {
  return "trace cut at line " + std::to_string(firstDroppedLine) + ": more than " +
         bytesText(byteBound) + " were waiting for the output; the rest of the trace is dropped";
}

std::string outputStalled(std::chrono::milliseconds limit, std::uint64_t linesNotWritten) {
  const char* verb = linesNotWritten == 1 ? " line was" : " lines were";
  return "trace output stalled: nothing was taken for " + durationText(limit) + "; " +
         std::to_string(linesNotWritten) + verb + " not written";
}

}  // namespace traceOutput
