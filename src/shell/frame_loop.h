// The frame loop with its title and game screens.
#pragma once

#include "shell/game_input.h"

namespace shell {

// One title frame: a close request clears run; G down switches to the game screen, and so does R
// while a game is offered for resuming, once it is resumed. The texts are
// drawn and shown only if an event came since they were last drawn.
void titleFrame(gameInput& input);
// One game frame: draws the board as it stands if an event came since it was last drawn, then
// handles every pending event, then shows what it drew.
void gameFrame(gameInput& input);
// Runs the title screen, or with `onTheBoard` straight the game screen, then the game screen, at
// most fps frames a second, until run is clear. While no event and no ending signal comes the
// loop sleeps, with no time-out: at rest no thread of the game wakes.
void mainLoop(gameInput& input, bool onTheBoard = false);

}  // namespace shell
