// The trace writer against a pipe the test reads at its own pace, a closed pipe and a full disk.
#include "trace_output/trace_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

#include "tests/trace_output/test_pipe.h"

namespace traceOutput {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Ten bytes a line, so that byte counts and line counts are easy to tell apart.
std::string numberedLine(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "line %04d\n", number);
  return text;
}

std::string numberedLines(int first, int last) {
  std::string text;
  for (int number = first; number <= last; ++number) text += numberedLine(number);
  return text;
}

using TraceWriter = writerTest;

TEST_F(TraceWriter, WritesEveryLineInOrderWhileTheReaderKeepsUp) {
  constexpr int LINES = 5000;
  testPipe pipe;
  const std::string expected = numberedLines(1, LINES);
  std::string received;
  std::thread reader([&] { received = pipe.read(expected.size(), PATIENT); });
  traceWriter writer(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  for (int number = 1; number <= LINES; ++number) writer.submit(numberedLine(number));
  EXPECT_TRUE(writer.finish(PATIENT));
  reader.join();
  EXPECT_EQ(received, expected);
  EXPECT_EQ(writer.droppedLines(), 0u);
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{});
}

// The output takes nothing, so everything submitted waits in memory, under a bound of ten
// lines. Blocks of three, four and five lines: the third crosses the bound after its third line.
TEST_F(TraceWriter, CutsOnceAtTheFirstLineThatDoesNotFitAndCountsTheRest) {
  constexpr std::size_t TEN_LINES = 100;
  testPipe pipe;
  const std::string filler = pipe.fill();
  traceWriter writer(pipe.writeEnd(), TEN_LINES, reportInto(reports_));
  writer.submit(numberedLines(1, 3));
  writer.submit(numberedLines(4, 7));
  writer.submit(numberedLines(8, 12));
  for (int number = 13; number <= 19; ++number) writer.submit(numberedLine(number));

  EXPECT_EQ(reports_->lines(),
            std::vector<std::string>{"trace cut at line 11: more than 100 bytes were waiting for "
                                     "the output; the rest of the trace is dropped"});
  EXPECT_EQ(writer.droppedLines(), 9u);  // lines 11 to 19
  EXPECT_EQ(pipe.read(filler.size(), PATIENT), filler);
  EXPECT_FALSE(writer.finish(PATIENT));
  EXPECT_EQ(pipe.readToEnd(), numberedLines(1, 10));
  EXPECT_EQ(reports_->lines().size(), 1u);
}

struct failingOutput {
  const char* name;
  const char* report;
  // The descriptor the writer gets; the pipe is there for outputs made of one.
  int (*open)(testPipe& pipe);
};

const failingOutput FAILING_OUTPUTS[] = {
    {"reader_gone", "trace output closed: Broken pipe; the game goes on without it",
     [](testPipe& pipe) {
       pipe.closeReadEnd();
       return pipe.writeEnd();
     }},
    {"disk_full", "trace output failed: No space left on device; the game goes on without it",
     [](testPipe&) { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }},
};

void PrintTo(const failingOutput& output, std::ostream* out) {
  *out << output.name;
}

class FailingOutput : public TraceWriter, public ::testing::WithParamInterface<failingOutput> {};

TEST_P(FailingOutput, IsReportedOnceAndEveryLineIsDropped) {
  constexpr int BLOCKS = 20;
  testPipe pipe;
  const int descriptor = GetParam().open(pipe);
  ASSERT_GE(descriptor, 0);
  traceWriter writer(descriptor, GENEROUS_BOUND, reportInto(reports_));
  for (int block = 0; block < BLOCKS; ++block) writer.submit(numberedLines(1, 3));
  EXPECT_FALSE(writer.finish(PATIENT));
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{GetParam().report});
  EXPECT_EQ(writer.droppedLines(), 3u * BLOCKS);
  if (descriptor != pipe.writeEnd()) ::close(descriptor);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FailingOutput, ::testing::ValuesIn(FAILING_OUTPUTS),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(TraceWriter, GivesUpOnAnOutputThatTakesNothingForTheStallLimit) {
  constexpr auto STALL_LIMIT = 200ms;
  testPipe pipe;
  pipe.fill();
  endWatch threadEnd;
  auto writer = std::make_optional<traceWriter>(pipe.writeEnd(), GENEROUS_BOUND,
                                                threadEnd.watch(reportInto(reports_)));
  writer->submit(numberedLines(1, 3));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(writer->finish(STALL_LIMIT));
  EXPECT_GE(std::chrono::steady_clock::now() - start, STALL_LIMIT);
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{"trace output stalled: nothing was "
                                                        "taken for 200 ms; 3 lines were not "
                                                        "written"});
  // The thread left behind in write(2) gets a broken pipe, and must then end without a word.
  writer.reset();
  pipe.closeReadEnd();
  EXPECT_TRUE(threadEnd.waitForEnd(PATIENT));
  EXPECT_EQ(reports_->lines().size(), 1u);
}

// A reader that keeps taking a little at a time is waited for, however long it takes in all.
TEST_F(TraceWriter, WaitsForASlowReaderAsLongAsItKeepsTaking) {
  constexpr auto STALL_LIMIT = 1s;
  constexpr auto READ_PAUSE = 20ms;
  constexpr std::size_t READ_PIECE = 500;
  constexpr int LINES = 9999;  // 100 kB: 200 reads, four times the stall limit and more
  testPipe pipe;
  const std::string expected = numberedLines(1, LINES);
  std::string received;
  std::thread reader([&] {
    while (received.size() < expected.size()) {
      std::this_thread::sleep_for(READ_PAUSE);
      const std::string piece =
          pipe.read(std::min(READ_PIECE, expected.size() - received.size()), PATIENT);
      if (piece.empty()) return;
      received += piece;
    }
  });
  traceWriter writer(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  writer.submit(expected);
  EXPECT_TRUE(writer.finish(STALL_LIMIT));
  reader.join();
  EXPECT_EQ(received, expected);
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace traceOutput
