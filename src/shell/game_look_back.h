// Looking back at the games the options keep, and playing one on from any of its positions.
#pragma once

#include "shell/game_options.h"
#include "shell/game_state.h"

namespace shell {

// Installs the look-back over the collection the options name (the user's own with --no-record
// too: looking back only reads); the title screen offers it when that holds a game now. Call it
// before the games' keeping starts, which may append games other runs left.
void startLookingBack(const gameOptions& options);
// The screen the options start on: the board of the game left unfinished with --resume, if it
// plays back; the newest kept game with --look-back, if there is one; else the title screen.
screen firstScreen(const gameOptions& options);

}  // namespace shell
