// The signals that end the game as a closed window does: an interrupt, a termination, the
// terminal hanging up.
#pragma once

namespace shell {

// From here on SIGINT, SIGTERM and SIGHUP no longer end the program at once, unless ignored;
// the frame loop sees them through endingSignal() and is woken by endingSignalDescriptor().
// Installed before SDL starts, which then leaves them be.
void catchEndingSignals();
// From here on they do what they did before, so that a second Ctrl-C while the game waits
// for a slow reader of its trace ends it.
void restoreEndingSignals();
// The first such signal that came, or 0.
int endingSignal();
// Readable once such a signal came; -1 before catchEndingSignals(), or if it could not be made.
int endingSignalDescriptor();
// The exit status that tells a script the game ended by the signal: 128 and its number.
int statusForSignal(int signal);

}  // namespace shell
