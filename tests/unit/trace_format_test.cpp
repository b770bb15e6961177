// Values in trace lines as the trace has always written them; the expected texts are the formats
// a reader of the trace knows, written out by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pieces/trace.h"

namespace pieces {
namespace {

struct doubleCase {
  double value;
  const char* text;
};

// A whole number without a fraction; otherwise six significant digits, as a stream's default.
constexpr doubleCase DOUBLES[] = {
    {450.0, "450"},           {0.0, "0"},
    {-75.0, "-75"},           {262.5, "262.5"},
    {-37.5, "-37.5"},         {1.0 / 3, "0.333333"},
    {412.33333, "412.333"},   {0.0001, "0.0001"},
    {1.234e-05, "1.234e-05"}, {1234567.5, "1.23457e+06"},
};

TEST(TraceFormat, ADecimalNumberShowsAsAStreamShowsIt) {
  for (const doubleCase& c : DOUBLES) EXPECT_EQ(traceValue(c.value), c.text) << c.value;
}

TEST(TraceFormat, EveryKindOfValueHasItsOwnForm) {
  EXPECT_EQ(traceValue(0), "0");
  EXPECT_EQ(traceValue(-3), "-3");
  EXPECT_EQ(traceValue(2147483647), "2147483647");
  EXPECT_EQ(traceValue(true), "True");
  EXPECT_EQ(traceValue(false), "False");
  EXPECT_EQ(traceValue(cell("wking")), "'wking'");
  EXPECT_EQ(traceValue(cell()), "0");
  EXPECT_EQ(traceValue(squareIndex{3, 4}), "(3, 4)");
  EXPECT_EQ(traceValue(targetPoint{412, 338}), "(412, 338)");
  EXPECT_EQ(traceValue(std::vector<targetPoint>{}), "[]");
  EXPECT_EQ(traceValue(std::vector<targetPoint>{{37, 37}, {112, -38}}), "[(37, 37), (112, -38)]");
  const std::array<cell, COLS> row{"brook", "", "", "bqueen", "bking", "", "", "brook"};
  EXPECT_EQ(traceValue(row), "['brook', 0, 0, 'bqueen', 'bking', 0, 0, 'brook']");
  EXPECT_EQ(traceValue(std::array<int, COLS>{0, 1, 2, 10, 0, 0, 0, 3}),
            "[0, 1, 2, 10, 0, 0, 0, 3]");
}

}  // namespace
}  // namespace pieces
