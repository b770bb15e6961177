// The game's trace on standard output, written by a thread of its own so that no reader can
// stop or freeze the game.
#pragma once

#include <functional>

#include "shell/game_options.h"

namespace shell {

// Routes the rules' trace to the writer, or with the trace off to nowhere; from here on a
// closed output no longer ends the game.
void startGameTrace(const gameOptions& options);
// A call that has `wake` called soon after each trace text: by the writer's thread, which is woken
// for the text anyway, unless the output holds it up; with the trace off, at once.
std::function<void()> wakeThroughTrace(std::function<void()> wake);
// Waits, within a bound, for the writer to hand the rest to the output; true if the whole trace
// was written. Later calls return the first call's answer.
bool finishGameTrace();

}  // namespace shell
