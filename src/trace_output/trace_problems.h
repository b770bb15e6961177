// The one-line reports of what went wrong with the trace output, as written to standard error.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace traceOutput {

// The write that failed, by its errno; a reader that went away reads as the output closed.
std::string writeFailure(int error);
// The first line that no longer fitted in memory while the output took nothing.
std::string traceCut(std::uint64_t firstDroppedLine, std::size_t byteBound);
// The output took nothing for the whole limit, and so many lines were never written.
std::string outputStalled(std::chrono::milliseconds limit, std::uint64_t linesNotWritten);

}  // namespace traceOutput
