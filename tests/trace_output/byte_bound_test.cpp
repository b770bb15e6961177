// The trace writer's memory bound, exactly at the bound: text that fills it to the last byte all
// waits; one byte more is the cut.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/trace_output/test_pipe.h"
#include "trace_output/trace_writer.h"

namespace traceOutput {
namespace {

using namespace testing;

constexpr std::size_t LINE_BYTES = 10;
constexpr std::size_t BOUND = 10 * LINE_BYTES;

std::string tenByteLines(int first, int last) {
  std::string text;
  char line[16];
  for (int number = first; number <= last; ++number) {
    std::snprintf(line, sizeof line, "line %04d\n", number);
    text += line;
  }
  return text;
}

using ByteBound = writerTest;

TEST_F(ByteBound, TextThatFillsItExactlyIsKeptAndTheNextLineIsCut) {
  testPipe pipe;
  const std::string filler = pipe.fill();  // the output takes nothing: all of it waits
  traceWriter writer(pipe.writeEnd(), BOUND, reportInto(reports_));
  writer.submit(tenByteLines(1, 4));
  writer.submit(tenByteLines(5, 10));  // 100 bytes waiting: the bound, not past it
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{});
  EXPECT_EQ(writer.droppedLines(), 0u);

  writer.submit(tenByteLines(11, 11));
  EXPECT_EQ(reports_->lines(),
            std::vector<std::string>{"trace cut at line 11: more than 100 bytes were waiting for "
                                     "the output; the rest of the trace is dropped"});
  EXPECT_EQ(writer.droppedLines(), 1u);
  EXPECT_EQ(pipe.read(filler.size(), PATIENT), filler);
  EXPECT_FALSE(writer.finish(PATIENT));
  EXPECT_EQ(pipe.readToEnd(), tenByteLines(1, 10));
}

}  // namespace
}  // namespace traceOutput
