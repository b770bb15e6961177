#include "shell/frame_loop.h"

#include <vector>

#include "platform/events.h"
#include "platform/window.h"
#include "shell/board_drawing.h"
#include "shell/ending_signals.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/resume_offer.h"
#include "shell/title_screen.h"

namespace shell {
namespace {

// The board, the pieces and the title texts change only while events are handled, so a frame
// with no event since the screen was last drawn would draw and show the same pixels again. Set
// by every event and by the switch to the game screen; cleared when a frame draws.
bool redrawDue = true;

// At rest first sleeps until an event or an ending signal comes, since nothing else brings work;
// then holds the loop to fps frames a second.
void waitForFrame() {
  if (!redrawDue) platform::waitForEvent(endingSignalDescriptor());
  clock.tick(fps);
}

std::vector<platform::event> fetchEvents() {
  std::vector<platform::event> events = platform::pendingEvents();
  if (!events.empty()) redrawDue = true;
  return events;
}

// Draws the screen if it may have changed since it was last drawn; true if it did.
bool drawIfDue(void (*draw)()) {
  if (!redrawDue) return false;
  draw();
  redrawDue = false;
  return true;
}

}  // namespace

void titleFrame(gameInput& input) {
  waitForFrame();
  for (const platform::event& e : fetchEvents()) {
    if (e.kind == platform::eventKind::closeRequest) run = false;
  }
  const bool drawn = drawIfDue(drawTitleTexts);
  if (theOffer().shown() && input.keyDown(platform::key::r)) {
    // A game that cannot be played back goes to the collection instead, and the title screen is
    // drawn again without the offer, on a cleared window.
    redrawDue = true;
    mainRun = theOffer().resume();
    if (!mainRun) clearTitleScreen();
  } else if (input.keyDown(platform::key::g)) {
    theOffer().startNewGame();
    mainRun = true;
    redrawDue = true;
  }
  if (drawn) platform::updateDisplay();
}

void gameFrame(gameInput& input) {
  waitForFrame();
  const bool drawn = drawIfDue(drawBoard);
  for (const platform::event& e : fetchEvents()) handleGameEvent(e, input);
  if (drawn) platform::updateDisplay();
}

void mainLoop(gameInput& input, bool onTheBoard) {
  mainRun = onTheBoard;
  redrawDue = true;
  while (run) {
    if (!mainRun) titleFrame(input);
    if (mainRun) gameFrame(input);
    if (endingSignal() != 0) run = false;
  }
}

}  // namespace shell
