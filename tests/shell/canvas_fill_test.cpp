#include <gtest/gtest.h>

#include <array>

#include "platform/image.h"

namespace platform {
namespace {

constexpr int EDGE = 8;
constexpr colour BLACK{0, 0, 0};
constexpr colour RED{255, 0, 0};

struct fillCase {
  int left, top, width, height;
  int paintedLeft, paintedTop, paintedRight, paintedBottom;  // right and bottom excluded
};

// Areas reaching past each edge are cut to the canvas; one wholly outside paints nothing.
constexpr std::array<fillCase, 5> CASES{{
    {2, 3, 4, 2, 2, 3, 6, 5},
    {-2, -3, 4, 5, 0, 0, 2, 2},
    {6, 5, 10, 10, 6, 5, 8, 8},
    {-4, 2, 20, 1, 0, 2, 8, 3},
    {9, 0, 3, 3, 0, 0, 0, 0},
}};

bool isRed(colour c) {
  return c.red == RED.red && c.green == RED.green && c.blue == RED.blue;
}

TEST(CanvasFill, PaintsExactlyThePartOfTheAreaInsideTheCanvas) {
  for (const fillCase& area : CASES) {
    canvas target = canvas::offscreen(EDGE, EDGE);
    target.fill(0, 0, EDGE, EDGE, BLACK);
    target.fill(area.left, area.top, area.width, area.height, RED);
    for (int y = 0; y < EDGE; ++y) {
      for (int x = 0; x < EDGE; ++x) {
        const bool inside = x >= area.paintedLeft && x < area.paintedRight &&
                            y >= area.paintedTop && y < area.paintedBottom;
        EXPECT_EQ(isRed(target.pixel(x, y)), inside)
            << "fill at (" << area.left << ", " << area.top << "), pixel " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace platform
