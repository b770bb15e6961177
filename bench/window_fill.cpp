#include "bench/window_fill.h"

#include <cstdint>

#include "pieces/board.h"
#include "platform/image.h"

namespace bench {

void fillOfTheWindow(benchmark::State& state) {
  platform::canvas surface = platform::canvas::offscreen(pieces::WINDOW_EDGE, pieces::WINDOW_EDGE);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    surface.fill(0, 0, pieces::WINDOW_EDGE, pieces::WINDOW_EDGE, {shade, shade, shade});
    ++shade;
    benchmark::ClobberMemory();
  }
}

}  // namespace bench
