// The game's trace on standard output, written by a thread of its own so that no reader can
// stop or freeze the game.
#pragma once

#include "shell/game_options.h"
#include "shell/trace_fan_out.h"

namespace shell {

// Routes the rules' trace to the writer, or with the trace off to no output; from here on a
// closed output no longer ends the game.
void startGameTrace(const gameOptions& options);
// Gives `sink` every trace text from here on as well, after the output has it.
void addTraceSink(traceSink sink);
// Hands over what the rules still hold, then waits, within a bound, for the writer to hand the
// rest to the output; true if the whole trace was written. Later calls return the first answer.
bool finishGameTrace();

}  // namespace shell
