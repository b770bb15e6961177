// One game frame drawn as the game draws it, against one fill of the same surface, both
// measured in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/off_screen_game.h"
#include "bench/reference_summary.h"
#include "platform/present_gate.h"
#include "shell/board_drawing.h"
#include "shell/game_state.h"
#include "shell/title_screen.h"

namespace {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr double GOAL_SHARE_OF_FRAME = 0.05;
constexpr double GOAL_SECONDS = GOAL_SHARE_OF_FRAME * FRAME_BUDGET_SECONDS;  // about 833 us
constexpr double PERCENT = 100;

bool sameColourLayout(const SDL_PixelFormat& a, const SDL_PixelFormat& b) {
  return a.BitsPerPixel == b.BitsPerPixel && a.Rmask == b.Rmask && a.Gmask == b.Gmask &&
         a.Bmask == b.Bmask;
}

// Why a drawn frame would repeat work it need not do; empty if it does not.
std::string needlessWork() {
  const SDL_PixelFormat& display = *shell::window.surface()->format;
  std::vector<const SDL_Surface*> before;
  for (const pieces::abstractPiece* piece : pieces::abstractPiece::amountOfPieces) {
    const SDL_Surface* texture = piece->texture.surface();
    if (!sameColourLayout(*texture->format, display) || texture->format->Amask == 0) {
      return "a piece image is not in the display format with alpha: every blit converts it";
    }
    before.push_back(texture);
  }
  shell::drawBoard();
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (pieces::abstractPiece::amountOfPieces[k]->texture.surface() != before[k]) {
      return "drawing a 75 x 75 image resized it into a new copy";
    }
  }
  return {};
}

// Runs the drawing as the benchmark's loop and reports each pass as a share of a frame's budget.
template <typename Drawing>
void timeAsShareOfFrame(benchmark::State& state, Drawing draw) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double perPass = spent.count() / static_cast<double>(state.iterations());
  state.counters["frame_%"] = perPass / FRAME_BUDGET_SECONDS * PERCENT;
}

// The board and all 32 pieces, through the game's own drawing calls.
void gameFrame(benchmark::State& state) {
  if (const std::string problem = needlessWork(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  timeAsShareOfFrame(state, shell::drawBoard);
}

// The title's three texts, rendered afresh and blitted as every title frame does.
void titleFrame(benchmark::State& state) {
  timeAsShareOfFrame(state, shell::drawTitleTexts);
}

// The comparison that finds a redrawn board equal to the frame on the screen, as a frame with
// events that changed nothing makes before it skips showing it.
void unchangedFrameCheck(benchmark::State& state) {
  platform::presentGate gate;
  shell::drawBoard();
  gate.letsThrough(shell::window);
  if (gate.letsThrough(shell::window)) {
    state.SkipWithError("an unchanged frame was let through to the screen");
    return;
  }
  timeAsShareOfFrame(state, [&gate] { benchmark::DoNotOptimize(gate.letsThrough(shell::window)); });
}

// Reference: SDL's own fill of the whole surface the frame is drawn into, its fastest case.
void libraryFillOfTheWindow(benchmark::State& state) {
  SDL_Surface* surface = shell::window.surface();
  std::uint8_t shade = 0;
  for (auto _ : state) {
    ++shade;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, shade, shade, shade));
    benchmark::ClobberMemory();
  }
}

void registerBenchmarks() {
  bench::repeated(benchmark::RegisterBenchmark("reference/sdl_fill", libraryFillOfTheWindow));
  bench::repeated(benchmark::RegisterBenchmark("frame/game", gameFrame));
  bench::repeated(benchmark::RegisterBenchmark("frame/title", titleFrame));
  bench::repeated(benchmark::RegisterBenchmark("frame/unchanged_check", unchangedFrameCheck));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::offScreenGameMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
