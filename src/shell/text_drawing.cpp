#include "shell/text_drawing.h"

#include "shell/colours.h"
#include "shell/game_state.h"

namespace shell {

platform::image redText(const std::string& text, int size, platform::smoothing s) {
  return platform::font::open(TEXT_FONTS, size).render(text, RED, s);
}

void blitCentredAcross(const platform::image& picture, int centreX, double top) {
  const double left = centreX - picture.width() / 2.0;
  window.blit(picture, static_cast<int>(left), static_cast<int>(top));
}

}  // namespace shell
