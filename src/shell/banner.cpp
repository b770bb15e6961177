#include "shell/banner.h"

#include "platform/frame_clock.h"
#include "platform/window.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace shell {
namespace {

constexpr int BANNER_FONT_SIZE = 100;
constexpr int BANNER_PAUSE_MILLISECONDS = 3000;

}  // namespace

void showBanner(const std::string& text) {
  const platform::image banner = redText(text, BANNER_FONT_SIZE, platform::smoothing::antialiased);
  blitCentredAcross(banner, WINDOW_X / 2, WINDOW_Y / 2 - banner.height() / 2.0);
  platform::updateDisplay();
  platform::sleepFor(BANNER_PAUSE_MILLISECONDS);
}

}  // namespace shell
