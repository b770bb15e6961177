// The game's trace on standard output, written by a thread of its own so that no reader can
// stop or freeze the game.
#pragma once

#include "shell/game_options.h"

namespace shell {

// Routes the rules' trace to the writer, or with the trace off to nowhere; from here on a
// closed output no longer ends the game.
void startGameTrace(const gameOptions& options);
// Waits, within a bound, for the writer to hand the rest to the output; true if the whole trace
// was written. Later calls return the first call's answer.
bool finishGameTrace();

}  // namespace shell
