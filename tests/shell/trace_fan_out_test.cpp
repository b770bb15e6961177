// The rules' trace on its way to the output and the record: each gets every byte, once, a drop's
// whole text at its board dump.
#include "shell/trace_fan_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/trace.h"

namespace shell {
namespace {

// The board dump of an empty board with no attacks: an empty line and eight rows, three times.
std::string emptyDump() {
  std::string dump;
  for (int grid = 0; grid < 3; ++grid) {
    dump += '\n';
    for (int row = 0; row < 8; ++row) dump += "[0, 0, 0, 0, 0, 0, 0, 0]\n";
  }
  return dump;
}

// Two sinks, each keeping every text it is handed as it came.
class fannedTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    route_.addSink([this](std::string_view text) { first_.emplace_back(text); });
    route_.addSink([this](std::string_view text) { second_.emplace_back(text); });
    pieces::setTraceStream(&route_.stream());
  }
  void TearDown() override { pieces::setTraceStream(nullptr); }

  fannedTrace route_;
  std::vector<std::string> first_;
  std::vector<std::string> second_;
};

using TraceFanOut = fannedTraceTest;

TEST_F(TraceFanOut, EachSinkGetsADropsWholeTraceOnceAtItsBoardDump) {
  pieces::traceLine("valid move");
  pieces::traceLine("Move ", pieces::targetPoint{412, 337}, " index = ", 5, " ", 4);
  EXPECT_TRUE(first_.empty()) << "handed over before the drop ended";

  pieces::traceBoardDump({}, {}, {});
  const std::string drop = "valid move\nMove (412, 337) index = 5 4\n" + emptyDump();
  EXPECT_EQ(first_, std::vector<std::string>{drop});
  EXPECT_EQ(second_, first_);

  // The next drop's text holds nothing of the one before.
  pieces::traceLine("ran");
  pieces::traceBoardDump({}, {}, {});
  EXPECT_EQ(first_, (std::vector<std::string>{drop, "ran\n" + emptyDump()}));
  EXPECT_EQ(second_, first_);
}

TEST_F(TraceFanOut, MuchTextWithoutADumpGoesOverInWholeLinesAndTheRestAtTheEnd) {
  const std::string line(99, 'y');
  constexpr int LINES = 2000;  // about 200 kB, a few hand-overs' worth
  for (int i = 0; i < LINES; ++i) pieces::traceLine(line.c_str());
  EXPECT_GT(first_.size(), 1u) << "no hand-over before the end";
  pieces::traceLine("tail");
  pieces::handOverTrace();

  std::string received;
  for (const std::string& text : first_) {
    EXPECT_TRUE(text.ends_with('\n')) << "a hand-over cut a line";
    received += text;
  }
  std::string expected;
  for (int i = 0; i < LINES; ++i) expected += line + '\n';
  EXPECT_EQ(received, expected + "tail\n");
  EXPECT_EQ(second_, first_);
}

}  // namespace
}  // namespace shell
