// The terminal hanging up ends the game as a closed window does. SDL already turns SIGINT and
// SIGTERM into close requests; SIGQUIT keeps its default, a core dump, since that is its use.
#pragma once

namespace shell {

// From here on SIGHUP no longer ends the program at once; the frame loop sees it through
// endingSignal(). Installed before SDL starts.
void catchEndingSignals();
// The signal that came, or 0.
int endingSignal();

}  // namespace shell
