// The trace passed on unchanged, and the same text handed to the record at each flush: queued
// before the trace has it, woken once the trace was flushed.
#include "shell/trace_tee.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pieces/trace.h"

namespace shell {
namespace {

std::string joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

// The trace's flushes counted, to show that the wake-up comes after them.
class countedFlushes : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return 0;
  }
};

TEST(TraceTee, TheTraceGoesOnByteForByteAndTheRecordGetsTheSameTextAtEachFlush) {
  countedFlushes flushed;
  std::ostream trace(&flushed);
  std::vector<std::string> copies;
  int wakes = 0;
  traceTee tee(trace, {[&](std::string_view text) {
                         // Queued first, so that a writer can pass the wake-up on as it takes
                         // the trace's text.
                         EXPECT_EQ(flushed.str(), joined(copies));
                         copies.emplace_back(text);
                       },
                       [&] {
                         ++wakes;
                         EXPECT_EQ(flushed.flushes, wakes);
                         EXPECT_EQ(flushed.str(), joined(copies));
                       }});
  pieces::setTraceStream(&tee.stream());
  pieces::traceLine("valid move");
  pieces::traceStream() << "no newline yet" << 'X';
  EXPECT_EQ(flushed.str(), "");
  EXPECT_TRUE(copies.empty());

  pieces::traceBoardDump({}, {}, {});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(flushed.str().starts_with("valid move\nno newline yetX"));
  EXPECT_EQ(copies[0], flushed.str());

  // Much text written without a flush goes over before it.
  pieces::traceStream() << std::string(100 * 1024, 'y');
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_EQ(wakes, 2);
  pieces::traceStream() << "tail";
  tee.handOverAll();
  pieces::setTraceStream(nullptr);
  EXPECT_EQ(wakes, 3);
  EXPECT_EQ(joined(copies), flushed.str());
  EXPECT_TRUE(flushed.str().ends_with("tail"));
}

}  // namespace
}  // namespace shell
