// Benchmarks of the game's drawing, off-screen: the video surface of SDL's dummy driver is
// memory no screen shows, in the same pixel format an X display of depth 24 gives, and the
// game's own start-up converts the real images for it as in the game.
#pragma once

namespace bench {

// The whole of such a benchmark program: takes Google Benchmark's options, starts the game off
// screen with the assets of the source tree, registers the program's benchmarks and runs them
// through the summary; the exit status, 1 for an option it does not know or a failed start.
int offScreenGameMain(int argc, char** argv, void (*registerAll)(), double goalSeconds);

}  // namespace bench
