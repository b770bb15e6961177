// The frame loop with its title and game screens.
#pragma once

#include "shell/game_input.h"
#include "shell/game_state.h"

namespace shell {

// One title frame: a close request clears run; G down switches to the game screen, and so does R
// while a game is offered for resuming, once it is resumed; L, while there are kept games, to
// looking back at them. The texts are drawn and shown only if an event came since they were
// last drawn.
void titleFrame(gameInput& input);
// One frame looking back at a kept game: draws the position shown if it may have changed, then
// steps as the keys pressed and held say; Escape goes back to the title screen, P plays the game
// on from the position shown on the game screen.
void lookBackFrame(gameInput& input);
// One game frame: draws the board as it stands if an event came since it was last drawn, then
// handles every pending event, then shows what it drew.
void gameFrame(gameInput& input);
// Runs the screens, from `first` on, at most fps frames a second, until run is clear. While no
// event and no ending signal comes the loop sleeps, with no time-out but while a key held steps
// through a kept game: at rest no thread of the game wakes.
void mainLoop(gameInput& input, screen first = screen::title);

}  // namespace shell
