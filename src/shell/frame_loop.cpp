#include "shell/frame_loop.h"

#include <chrono>
#include <optional>
#include <vector>

#include "platform/events.h"
#include "platform/window.h"
#include "shell/board_drawing.h"
#include "shell/ending_signals.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/look_back_screen.h"
#include "shell/resume_offer.h"
#include "shell/title_screen.h"

namespace shell {
namespace {

// The board, the pieces and the title texts change only while events are handled, so a frame
// with no event since the screen was last drawn would draw and show the same pixels again. Set
// by every event, by a key held down that steps through a kept game, and by every switch of
// screen; cleared when a frame draws.
bool redrawDue = true;

// At rest first sleeps until an event or an ending signal comes, since nothing else brings work,
// or until a key held down is due to step again; then holds the loop to fps frames a second.
void waitForFrame(std::optional<std::chrono::milliseconds> stepDue = std::nullopt) {
  if (!redrawDue) {
    platform::waitForEvent(endingSignalDescriptor(),
                           stepDue ? static_cast<int>(stepDue->count()) : platform::NO_LIMIT);
  }
  clock.tick(fps);
}

// From one screen to another, which is drawn at its next frame.
void show(screen next) {
  shownScreen = next;
  redrawDue = true;
}

void drawLookBack() {
  theLookBack().draw();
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
    if (theOffer().resume()) {
      show(screen::game);
    } else {
      clearTitleScreen();
      redrawDue = true;
    }
  } else if (input.keyDown(platform::key::g)) {
    theOffer().startNewGame();
    show(screen::game);
  } else if (theLookBack().offered() && input.keyDown(platform::key::l) && theLookBack().open()) {
    show(screen::lookBack);
  }
  if (drawn) platform::updateDisplay();
}

void lookBackFrame(gameInput& input) {
  waitForFrame(theLookBack().nextRepeatIn());
  const bool drawn = drawIfDue(drawLookBack);
  for (const platform::event& e : fetchEvents()) {
    if (e.kind == platform::eventKind::closeRequest) run = false;
    if (e.kind != platform::eventKind::keyPress || shownScreen != screen::lookBack) continue;
    switch (theLookBack().press(e.pressed)) {
      case lookBackAnswer::stays:
        break;
      case lookBackAnswer::leaves:
        // The title is drawn over what the window holds, which must be as at the start.
        clearTitleScreen();
        show(screen::title);
        break;
      case lookBackAnswer::plays:
        show(screen::game);
        break;
    }
  }
  if (shownScreen == screen::lookBack && theLookBack().repeatHeld(input)) redrawDue = true;
  if (drawn) platform::updateDisplay();
}

void gameFrame(gameInput& input) {
  waitForFrame();
  const bool drawn = drawIfDue(drawBoard);
  for (const platform::event& e : fetchEvents()) handleGameEvent(e, input);
  if (drawn) platform::updateDisplay();
}

void mainLoop(gameInput& input, screen first) {
  show(first);
  while (run) {
    // Each screen that another switches to runs in the same pass, drawn at once.
    if (shownScreen == screen::title) titleFrame(input);
    if (shownScreen == screen::lookBack) lookBackFrame(input);
    if (mainRun()) gameFrame(input);
    if (endingSignal() != 0) run = false;
  }
}

}  // namespace shell
