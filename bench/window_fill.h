// The reference most figures are set against: work of a frame's own kind and size.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// One fill of a whole off-screen 600 x 600 surface.
void fillOfTheWindow(benchmark::State& state);

}  // namespace bench
