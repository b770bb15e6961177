#include "shell/frame_loop.h"

#include "platform/events.h"
#include "platform/window.h"
#include "shell/board_drawing.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/title_screen.h"

namespace shell {

void titleFrame(gameInput& input) {
  clock.tick(fps);
  for (const platform::event& e : platform::pendingEvents()) {
    if (e.kind == platform::eventKind::closeRequest) run = false;
  }
  drawTitleTexts();
  if (input.keyDown(platform::key::g)) mainRun = true;
  platform::updateDisplay();
}

void gameFrame(gameInput& input) {
  clock.tick(fps);
  drawBoard();
  for (const platform::event& e : platform::pendingEvents()) handleGameEvent(e, input);
  platform::updateDisplay();
}

void mainLoop(gameInput& input) {
  mainRun = false;
  while (run) {
    if (!mainRun) titleFrame(input);
    if (mainRun) gameFrame(input);
  }
}

}  // namespace shell
