#include "platform/present_gate.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int FRAME_EDGE = 8;
constexpr colour GREY{128, 128, 128};
constexpr colour CHANGED_PIXEL{255, 0, 0};

canvas greyFrame() {
  canvas frame = canvas::offscreen(FRAME_EDGE, FRAME_EDGE);
  frame.fill(0, 0, FRAME_EDGE, FRAME_EDGE, GREY);
  return frame;
}

TEST(PresentGate, TheFirstFrameIsShownAndAFrameWithTheSamePixelsIsNot) {
  presentGate gate;
  canvas frame = greyFrame();
  EXPECT_TRUE(gate.letsThrough(frame));
  EXPECT_FALSE(gate.letsThrough(frame));
  // Drawn afresh into another surface: only the pixels count.
  EXPECT_FALSE(gate.letsThrough(greyFrame()));
}

TEST(PresentGate, OneChangedPixelIsShownAndChangingItBackIsShownToo) {
  presentGate gate;
  canvas frame = greyFrame();
  gate.letsThrough(frame);
  frame.fill(FRAME_EDGE - 1, FRAME_EDGE - 1, 1, 1, CHANGED_PIXEL);
  EXPECT_TRUE(gate.letsThrough(frame));
  EXPECT_FALSE(gate.letsThrough(frame));
  EXPECT_TRUE(gate.letsThrough(greyFrame()));
}

TEST(PresentGate, ARedrawRequestShowsTheUnchangedFrameOnce) {
  presentGate gate;
  canvas frame = greyFrame();
  gate.letsThrough(frame);
  gate.forceNext();
  EXPECT_TRUE(gate.letsThrough(frame));
  EXPECT_FALSE(gate.letsThrough(frame));
}

}  // namespace
}  // namespace platform
