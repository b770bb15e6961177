#include "shell/title_screen.h"

#include "shell/colours.h"
#include "shell/game_state.h"
#include "shell/look_back_screen.h"
#include "shell/resume_offer.h"
#include "shell/text_drawing.h"

namespace shell {
namespace {

constexpr int TITLE_FONT_SIZE = 50;
constexpr const char* START_TEXT = "Press \"G\" to start";
constexpr const char* DRAW_TEXT = "Press \"D\" to draw game";
constexpr const char* CHECKMATE_TEXT = "Press \"C\" if in checkmate";
constexpr const char* RESUME_TEXT = "Press \"R\" to resume";
constexpr const char* LOOK_BACK_TEXT = "Press \"L\" to look back";

platform::image titleText(const char* text) {
  return redText(text, TITLE_FONT_SIZE, platform::smoothing::none);
}

}  // namespace

void clearTitleScreen() {
  window.fill(0, 0, WINDOW_X, WINDOW_Y, BLACK);
}

void drawTitleTexts() {
  const platform::image start = titleText(START_TEXT);
  const platform::image draw = titleText(DRAW_TEXT);
  const platform::image checkmate = titleText(CHECKMATE_TEXT);
  // Every line is placed by the first text's half height and stepped by the second's height.
  const double middleTop = WINDOW_Y / 2 - start.height() / 2.0;
  const double step = draw.height();
  blitCentredAcross(start, WINDOW_X / 2, middleTop - step);
  blitCentredAcross(draw, WINDOW_X / 2, middleTop);
  blitCentredAcross(checkmate, WINDOW_X / 2, middleTop + step);
  // What else there is to do goes below, line after line.
  double below = middleTop + 2 * step;
  if (theOffer().shown()) {
    blitCentredAcross(titleText(RESUME_TEXT), WINDOW_X / 2, below);
    below += step;
  }
  if (theLookBack().offered()) blitCentredAcross(titleText(LOOK_BACK_TEXT), WINDOW_X / 2, below);
}

}  // namespace shell
