// The stream the rules write their trace into: what reaches the output, and when.
#include "trace_output/queued_trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "tests/trace_output/test_pipe.h"

namespace traceOutput {
namespace {

using namespace std::chrono_literals;
using namespace testing;

using QueuedTrace = writerTest;

// A flush is where the rules want the output to have everything so far, as after a board dump.
TEST_F(QueuedTrace, AFlushHandsTheOutputEveryLineSoFar) {
  testPipe pipe;
  queuedTrace trace(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  std::ostream& out = trace.stream();
  out << "valid move\n" << 42 << '\n';
  out.flush();
  const std::string first = "valid move\n42\n";
  EXPECT_EQ(pipe.read(first.size(), PATIENT), first);
  out << "[(1, 2), (3, 4)]" << '\n' << "ran\n";
  out.flush();
  const std::string second = "[(1, 2), (3, 4)]\nran\n";
  EXPECT_EQ(pipe.read(second.size(), PATIENT), second);
  EXPECT_TRUE(trace.finish(PATIENT));
}

// Rows as a board dump writes them, flushed now and then, and a last line with no newline.
void writeSample(std::ostream& out) {
  constexpr int ROWS = 20000;
  constexpr int ROWS_PER_FLUSH = 1000;
  for (int row = 0; row < ROWS; ++row) {
    out << "['brook', 0, 'bking']" << ' ' << row << '\n';
    if (row % ROWS_PER_FLUSH == 0) out.flush();
  }
  out.put('x');
  out << "no newline at the end";
}

// What goes in by every kind of stream write comes out byte for byte once the trace is
// finished, text written after the last flush included.
TEST_F(QueuedTrace, TheOutputGetsTheSameBytesAsAStringStream) {
  std::ostringstream expected;
  writeSample(expected);
  testPipe pipe;
  queuedTrace trace(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  std::string received;
  std::thread reader([&] { received = pipe.read(expected.str().size(), PATIENT); });
  writeSample(trace.stream());
  EXPECT_TRUE(trace.finish(PATIENT));
  reader.join();
  EXPECT_EQ(received, expected.str());
  EXPECT_EQ(pipe.readToEnd(), "");
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace traceOutput
