// The trace passed on unchanged, and the same text handed to the record at each flush.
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

TEST(TraceTee, TheTraceGoesOnByteForByteAndTheRecordGetsTheSameTextAtEachFlush) {
  std::ostringstream trace;
  std::vector<std::string> copies;
  traceTee tee(trace, [&](std::string text) { copies.push_back(std::move(text)); });
  pieces::setTraceStream(&tee.stream());
  pieces::traceLine("valid move");
  pieces::traceStream() << "no newline yet" << 'X';
  EXPECT_EQ(trace.str(), "");
  EXPECT_TRUE(copies.empty());

  pieces::traceBoardDump({}, {}, {});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(trace.str().starts_with("valid move\nno newline yetX"));
  EXPECT_EQ(copies[0], trace.str());

  // Much text written without a flush goes over before it.
  pieces::traceStream() << std::string(100 * 1024, 'y');
  EXPECT_EQ(copies.size(), 2u);
  pieces::traceStream() << "tail";
  tee.handOverAll();
  pieces::setTraceStream(nullptr);
  EXPECT_EQ(joined(copies), trace.str());
  EXPECT_TRUE(trace.str().ends_with("tail"));
}

}  // namespace
}  // namespace shell
