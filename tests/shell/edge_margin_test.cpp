#include "shell/edge_margin.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace shell::testing {
namespace {

struct edgeCase {
  platform::point pointer;
  std::optional<platform::point> warpedTo;
};

TEST(EdgeMargin, PushesThePointerBackFromTheFirstEdgeItLiesBeyond) {
  const std::vector<edgeCase> cases{
      {{588, 300}, std::nullopt},
      {{589, 300}, platform::point{564, 300}},
      {{12, 300}, std::nullopt},
      {{11, 300}, platform::point{36, 300}},
      {{300, 588}, std::nullopt},
      {{300, 589}, platform::point{300, 564}},
      {{300, 12}, std::nullopt},
      {{300, 11}, platform::point{300, 36}},
      {{590, 5}, platform::point{565, 5}},  // only the first edge that applies
      {{5, 595}, platform::point{30, 595}},
      {{0, 0}, platform::point{25, 0}},
  };
  for (const edgeCase& c : cases) {
    EXPECT_EQ(edgeWarpTarget(c.pointer, SIZE), c.warpedTo) << c.pointer.x << "," << c.pointer.y;
  }
}

}  // namespace
}  // namespace shell::testing
