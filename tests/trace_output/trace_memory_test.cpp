// What the trace writer really holds in memory while its output takes nothing: the process's
// own peak resident size, read from the kernel, against the bound it was given.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/trace_output/test_pipe.h"
#include "trace_output/trace_writer.h"

namespace traceOutput {
namespace {

using namespace testing;

constexpr std::size_t BYTES_PER_KB = 1024;
constexpr std::size_t MEMORY_BOUND = std::size_t{64} * 1024 * 1024;
// The blocks' bookkeeping, the last block begun and the allocator's own: a few MB at most.
constexpr std::size_t ALLOWED_EXTRA = std::size_t{6} * 1024 * 1024;
// Drops of two sizes in turn, as the game's differ, each far smaller than a block of the queue.
constexpr int SHORT_DROP_LINES = 20;
constexpr int LONG_DROP_LINES = 27;
constexpr int MOST_DROPS = 200000;

// A figure in kB from /proc/self/status, such as VmRSS or VmHWM.
std::size_t statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with(field + ":")) continue;
    std::istringstream figures(line.substr(field.size() + 1));
    std::size_t kilobytes = 0;
    figures >> kilobytes;
    return kilobytes * BYTES_PER_KB;
  }
  ADD_FAILURE() << field << " not found";
  return 0;
}

using TraceMemory = writerTest;

TEST_F(TraceMemory, AnOutputThatTakesNothingCostsNoMoreThanTheBound) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks and pads every one";
#endif
  testPipe pipe;
  const std::size_t before = statusBytes("VmRSS");
  {
    traceWriter writer(pipe.writeEnd(), MEMORY_BOUND, reportInto(reports_));
    const std::string row = "['brook', 'bknight', 'bbishop', 'bqueen', 'bking', 0, 0, 0]\n";
    std::string shortDrop;
    for (int line = 0; line < SHORT_DROP_LINES; ++line) shortDrop += row;
    std::string longDrop;
    for (int line = 0; line < LONG_DROP_LINES; ++line) longDrop += row;
    for (int drop = 0; drop < MOST_DROPS && reports_->lines().empty(); ++drop) {
      writer.submit(drop % 2 == 0 ? shortDrop : longDrop);
    }
    ASSERT_EQ(reports_->lines().size(), 1u) << "the bound was never reached";
    const std::size_t peak = statusBytes("VmHWM");
    EXPECT_LE(peak - before, MEMORY_BOUND + ALLOWED_EXTRA)
        << "held " << (peak - before) / BYTES_PER_KB << " kB for a bound of "
        << MEMORY_BOUND / BYTES_PER_KB << " kB";
    // The writer's thread, blocked on the full pipe, ends at the closed pipe without a word.
    pipe.closeReadEnd();
  }
}

}  // namespace
}  // namespace traceOutput
