// The frame loop with its title and game screens.
#pragma once

#include "shell/game_input.h"

namespace shell {

// One title frame: a close request clears run; G down switches to the game screen.
void titleFrame(gameInput& input);
// One game frame: draws the board as it stands, then handles every pending event.
void gameFrame(gameInput& input);
// Runs the title screen, then the game screen, at most fps frames a second, until run is clear.
void mainLoop(gameInput& input);

}  // namespace shell
