// Looking back at kept games, as the look-back screen does it: L, the collection opened and its
// newest game's last position drawn off-screen with its caption, and a step back to the game
// before it, drawn too; for collections of a thousand, ten thousand and a hundred thousand games
// (about 60 MB), read from the page cache; against one fill of the window and against what G
// costs, the game screen's board drawn. The player waits for the first within two frames of the
// key and for a step within one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/off_screen_game.h"
#include "bench/reference_summary.h"
#include "bench/window_fill.h"
#include "look_back/kept_games.h"
#include "shell/board_drawing.h"
#include "shell/look_back_screen.h"
#include "shell/position_drawing.h"
#include "tests/support/kept_collections.h"

namespace {

// A tenth of a frame: the rest of it is the window's own to show the board.
constexpr double GOAL_SECONDS = 0.1 / 60;
constexpr int FEW_GAMES = 1000;
constexpr int MANY_GAMES = 10000;
constexpr int MOST_GAMES = 100000;

// The collection of that many kept games in a folder of its own, removed afterwards.
class scratchCollection {
 public:
  explicit scratchCollection(int games) {
    char pattern[] = "/tmp/chess-look-back-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
    std::ofstream(file(), std::ios::binary) << look_back::testing::numberedCollection(games);
  }
  ~scratchCollection() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  scratchCollection(const scratchCollection&) = delete;
  scratchCollection& operator=(const scratchCollection&) = delete;
  std::string file() const { return (folder_ / "games.pgn").string(); }

 private:
  std::filesystem::path folder_;
};

void showLastPosition(const look_back::keptGames& games) {
  shell::drawPosition(games.shown().positions.back());
  benchmark::ClobberMemory();
}

// The look-back screen over the collection.
class benchLookBack : public shell::lookBackScreen {
 public:
  explicit benchLookBack(const std::string& file) : lookBackScreen(file) {}
};

// L on the title screen, and the frame that shows the board.
void openToTheLastPosition(benchmark::State& state, int games) {
  const scratchCollection collection(games);
  benchLookBack screen(collection.file());
  for (auto _ : state) {
    if (!screen.open()) {
      state.SkipWithError("the collection did not open");
      return;
    }
    screen.draw();
    benchmark::ClobberMemory();
    state.PauseTiming();
    screen.press(platform::key::escape);
    state.ResumeTiming();
  }
}

// Each pass steps back from the newest game and draws the game before; only that is timed, the
// step on again to the newest is not.
void stepBack(benchmark::State& state, int games) {
  const scratchCollection collection(games);
  benchLookBack screen(collection.file());
  if (!screen.open()) {
    state.SkipWithError("the collection did not open");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    screen.press(platform::key::up);
    screen.draw();
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    if (screen.shownAge() != 1) state.SkipWithError("no game before the newest");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    screen.press(platform::key::down);
  }
}

// G on the title screen: the game screen's frame draws the board and the pieces.
void boardOfANewGame(benchmark::State& state) {
  for (auto _ : state) {
    shell::drawBoard();
    benchmark::ClobberMemory();
  }
}

// The drawing alone, of the newest game's last position: what the figures above spend beside the
// reading.
void drawOnly(benchmark::State& state) {
  const scratchCollection collection(FEW_GAMES);
  look_back::openedCollection opened = look_back::keptGames::open(collection.file());
  if (!opened.games) {
    state.SkipWithError(opened.line.c_str());
    return;
  }
  for (auto _ : state) showLastPosition(*opened.games);
}

void registerBenchmarks() {
  bench::repeated(benchmark::RegisterBenchmark("reference/window_fill", bench::fillOfTheWindow));
  bench::repeated(benchmark::RegisterBenchmark("reference/board_of_a_new_game", boardOfANewGame));
  bench::repeated(benchmark::RegisterBenchmark("draw_only", drawOnly));
  for (const int games : {FEW_GAMES, MANY_GAMES, MOST_GAMES}) {
    const std::string size = std::to_string(games);
    bench::repeated(
        benchmark::RegisterBenchmark(("open/" + size).c_str(), openToTheLastPosition, games));
    bench::repeated(benchmark::RegisterBenchmark(("step_back/" + size).c_str(), stepBack, games)
                        ->UseManualTime());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::offScreenGameMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
